#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the tests of the HTTP requests.

    test_server.py                 serve; the first line on standard output is
                                   "<port> <refused port> <TLS port>"; runs
                                   until killed
    test_server.py CMD [ARG...]    serve, run CMD with QN_TEST_SERVER set to
                                   http://127.0.0.1:<port> and QN_TEST_REFUSED
                                   to http://127.0.0.1:<refused port>/, exit
                                   with its code

The refused port is bound by the server and never listened on, so a
connection to it is refused for as long as the server runs. The TLS port
serves the same paths over https with a self-signed certificate made at
start, which a client that verifies its peers must refuse.

Paths:
    /hello              200 "hello"
    /delay/MS/TEXT      waits MS milliseconds, then 200 TEXT
    /status/CODE        answers CODE with the body "status CODE"
    /nul                200 "before", a NUL byte, "after"
    /echo               200 "<method> <length> <body>" (the request's own body)
    /redirect           302 to /hello
    /big/N              200 with N bytes "a", Content-Length announced
    /stream/N           200 with N bytes "a" in chunks, no length announced;
                        /stream/endless goes on until the client hangs up
    /announce/N         200 announcing N bytes, then sends none and holds the
                        connection until the client hangs up
Big bodies are written from one reused block, never held whole.
"""
import http.server
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, code, body, headers=()):
        self.send_response(code)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def answer(self, method):
        parts = self.path.split("/")[1:]
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if parts[0] == "hello":
            self.reply(200, b"hello")
        elif parts[0] == "delay" and len(parts) >= 3:
            time.sleep(int(parts[1]) / 1000.0)
            self.reply(200, "/".join(parts[2:]).encode())
        elif parts[0] == "status" and len(parts) == 2:
            code = int(parts[1])
            self.reply(code, b"status %d" % code)
        elif parts[0] == "nul":
            self.reply(200, b"before\0after")
        elif parts[0] == "echo":
            self.reply(200, b"%s %d " % (method.encode(), length) + body)
        elif parts[0] == "redirect":
            self.reply(302, b"", [("Location", "/hello")])
        elif parts[0] in ("big", "stream", "announce") and len(parts) == 2:
            self.big(parts[0], None if parts[1] == "endless" else int(parts[1]))
        else:
            self.reply(404, b"no such path")

    def big(self, kind, size):
        self.send_response(200)
        if kind == "stream":
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(size))
        self.end_headers()
        block = b"a" * (1 << 20)
        try:
            if kind == "announce":
                self.wfile.flush()
                self.connection.settimeout(60)
                self.rfile.read(1)  # returns when the client hangs up
            elif kind == "big":
                while size > 0:
                    n = min(size, len(block))
                    self.wfile.write(block[:n])
                    size -= n
            else:
                while size is None or size > 0:
                    n = len(block) if size is None else min(size, len(block))
                    self.wfile.write(b"%x\r\n" % n + block[:n] + b"\r\n")
                    if size is not None:
                        size -= n
                self.wfile.write(b"0\r\n\r\n")
        except (OSError, ValueError):
            pass  # the client hung up, as it should past its limit
        self.close_connection = True

    def do_GET(self):
        self.answer("GET")

    def do_POST(self):
        self.answer("POST")


def self_signed_server(folder):
    key, cert = os.path.join(folder, "key.pem"), os.path.join(folder, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    port = server.server_address[1]
    closed = socket.socket()
    closed.bind(("127.0.0.1", 0))
    refused = closed.getsockname()[1]
    with tempfile.TemporaryDirectory() as folder:
        tls = self_signed_server(folder)
    threading.Thread(target=tls.serve_forever, daemon=True).start()
    if len(sys.argv) == 1:
        print(port, refused, tls.server_address[1], flush=True)
        server.serve_forever()
        return 0
    threading.Thread(target=server.serve_forever, daemon=True).start()
    env = dict(os.environ, QN_TEST_SERVER="http://127.0.0.1:%d" % port,
               QN_TEST_REFUSED="http://127.0.0.1:%d/" % refused)
    return subprocess.call(sys.argv[1:], env=env)


if __name__ == "__main__":
    sys.exit(main())
