"""An SMTP server for the mail tests, on 127.0.0.1 only: aiosmtpd with a login, STARTTLS or implicit TLS.

Prints "PORT <n>" once it listens (on --port, else on a free one); writes each message received to <out>/message<N>.eml and each accepted
login to <out>/logins.txt. Runs until it is killed.
"""
import argparse
import asyncio
import pathlib
import ssl

from aiosmtpd.smtp import SMTP, AuthResult


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--mode", choices=["plain", "starttls", "tls"], default="plain")
    parser.add_argument("--mechanism", choices=["LOGIN", "PLAIN", "both"], default="both")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", default="anna")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    out = pathlib.Path(args.out)

    class Handler:
        count = 0

        async def handle_DATA(self, server, session, envelope):
            Handler.count += 1
            (out / f"message{Handler.count}.eml").write_bytes(envelope.original_content)
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == args.user.encode() and auth_data.password == args.password.encode()
        if ok:
            with open(out / "logins.txt", "a") as logins:
                logins.write(f"{mechanism} {auth_data.login.decode()}\n")
        return AuthResult(success=ok)

    context = None
    if args.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
    excluded = {"LOGIN": ["PLAIN"], "PLAIN": ["LOGIN"], "both": []}[args.mechanism]

    def factory():
        return SMTP(
            Handler(),
            hostname="test.local",
            authenticator=authenticator,
            auth_exclude_mechanism=excluded,
            auth_require_tls=args.mode == "starttls",
            require_starttls=args.mode == "starttls",
            tls_context=context if args.mode == "starttls" else None,
        )

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(
        loop.create_server(factory, host="127.0.0.1", port=args.port, ssl=context if args.mode == "tls" else None)
    )
    print("PORT", server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


main()
