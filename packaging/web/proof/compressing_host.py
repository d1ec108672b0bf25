#!/usr/bin/env python3
"""A static host that tells the browser its gzip files are compressed, as some hosts do for
NAME.gz (Content-Encoding: gzip, the type of NAME): the browser unpacks them on the way, and
the page must take them as they come. For the page's proof only.

Usage: compressing_host.py PORT FOLDER
"""
import functools
import http.server
import mimetypes
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        if path.endswith(".gz"):
            return mimetypes.guess_type(path[:-3])[0] or "application/octet-stream"
        return super().guess_type(path)

    def end_headers(self):
        if self.path.split("?")[0].endswith(".gz"):
            self.send_header("Content-Encoding", "gzip")
        super().end_headers()


if __name__ == "__main__":
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = functools.partial(Handler, directory=folder)
    http.server.ThreadingHTTPServer(("127.0.0.1", port), handler).serve_forever()
