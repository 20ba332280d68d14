"""Parses a received message with Python's email package and checks it against the page and its pictures.

check_message.py MESSAGE PAGE SUBJECT PICTURE... : prints OK and ends with 0, or prints what differs and ends
with 1. The HTML part must decode to the page's bytes with each SRC="name" pointing at the Content-ID of the
picture part of that name; each picture part must decode to its file.
"""
import email
import email.policy
import pathlib
import sys


def fail(text):
    print(text)
    sys.exit(1)


message_file, page_file, subject, *pictures = sys.argv[1:]
message = email.message_from_bytes(pathlib.Path(message_file).read_bytes(), policy=email.policy.default)
if str(message["Subject"]) != subject:
    fail(f"subject {message['Subject']!r}")
html = None
ids = {}
for part in message.walk():
    if part.get_content_type() == "text/html":
        if part.get_content_charset() != "utf-8":
            fail(f"charset {part.get_content_charset()}")
        html = part.get_payload(decode=True)
    elif part.get_content_maintype() == "image":
        name = part.get_param("name")
        data = part.get_payload(decode=True)
        path = next((p for p in pictures if pathlib.Path(p).name == name), None)
        if path is None or pathlib.Path(path).read_bytes() != data:
            fail(f"picture part {name} differs from its file")
        ids[name] = part["Content-ID"].strip("<>")
if html is None:
    fail("no text/html part")
if len(ids) != len(pictures):
    fail(f"{len(ids)} picture parts for {len(pictures)} pictures")
expected = pathlib.Path(page_file).read_bytes().strip()
for name, content_id in ids.items():
    expected = expected.replace(f'SRC="{name}"'.encode(), f'SRC="cid:{content_id}"'.encode())


# The page's own line breaks travel as CR LF (RFC 2045 canonical text), and the part ends with one; nothing
# else may differ.
expected = expected.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n") + b"\r\n"
if html != expected:
    fail(f"html differs:\n{html!r}\n{expected!r}")
print("OK")
