"""Parses a received message with Python's email package and prints what a mail program would see, as JSON.

parse_message.py MESSAGE: {"from": [[name, address]...], "to": [...], "subject": ..., "html": ..., "text": ...,
"charsets": {"text/html": ..., "text/plain": ...}, "pictures": [{"name", "type", "id", "base64"}...]}, the
parts' bodies decoded.
"""
import base64
import email
import email.policy
import json
import pathlib
import sys

message = email.message_from_bytes(pathlib.Path(sys.argv[1]).read_bytes(), policy=email.policy.default)
summary = {
    "from": [[a.display_name, a.addr_spec] for a in message["From"].addresses],
    "to": [[a.display_name, a.addr_spec] for a in message["To"].addresses],
    "subject": str(message["Subject"]),
    "charsets": {},
    "pictures": [],
}
for part in message.walk():
    kind = part.get_content_type()
    if kind in ("text/html", "text/plain"):
        summary["charsets"][kind] = part.get_content_charset()
        summary["html" if kind == "text/html" else "text"] = part.get_payload(decode=True).decode("utf-8")
    elif part.get_content_maintype() == "image":
        summary["pictures"].append({
            "name": part.get_param("name"),
            "type": kind,
            "id": part["Content-ID"].strip("<>"),
            "base64": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
        })
print(json.dumps(summary))
