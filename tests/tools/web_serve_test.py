#!/usr/bin/env python3
"""The page's server refuses what it must and sends the precompressed forms compress.py makes.

Starts tools/web/tessel-web-serve on port 0 over a small tree (a page, a file beside a folder,
a link that leads out of the tree, a link inside it) and checks: no listing of a folder, no
way out (a link, dots, escaped dots), GET and HEAD only; br, gzip or none as the request
accepts, Vary, the caching of ?v= and plain URLs, revalidation by ETag; a half-sent request
closed by the timeout; a crowd of idle connections that does not hold the answer to a real
one; a client that leaves mid-file without a trace on the server's output. The server is
ended on every path.
usage: web_serve_test.py REPO
"""
import gzip
import os
import resource
import shutil
import socket
import subprocess
import sys
import tempfile
import threading

import brotli

REPO = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
SERVE = os.path.join(REPO, 'tools', 'web', 'tessel-web-serve')
COMPRESS = os.path.join(REPO, 'tools', 'web', 'compress.py')
TIMEOUT = 1.0  # the server's idle timeout for this run, in seconds
WAIT = 20.0    # how long the test waits for any answer before it calls the server stuck

failures = []


def check(name, ok, detail=''):
    print(('ok   ' if ok else 'FAIL ') + name + ('' if ok else f': {detail}'), flush=True)
    if not ok:
        failures.append(name)


def make_tree(top):
    site = os.path.join(top, 'site')
    os.makedirs(os.path.join(site, 'fonts'))
    with open(os.path.join(site, 'tessel.html'), 'w') as f:
        f.write('<!doctype html><title>tessel</title>' + 'page ' * 400)
    with open(os.path.join(site, 'tessel.js'), 'w') as f:
        f.write('console.log("tessel");\n' * 2000)
    with open(os.path.join(site, 'fonts', 'face.ttf'), 'wb') as f:
        f.write(b'face')
    with open(os.path.join(site, 'big.data'), 'wb') as f:
        f.write(os.urandom(2 << 20))
    secret = os.path.join(top, 'secret.txt')
    with open(secret, 'w') as f:
        f.write('not for the web\n')
    os.symlink(secret, os.path.join(site, 'out.txt'))
    os.symlink(top, os.path.join(site, 'up'))
    os.symlink(os.path.join(site, 'tessel.js'), os.path.join(site, 'alias.js'))
    subprocess.run([sys.executable, COMPRESS, site], check=True, stdout=subprocess.DEVNULL,
                   timeout=120)
    return site


def request(port, raw, read_all=True):
    """Sends raw bytes and returns (status, headers, body) of the first answer."""
    with socket.create_connection(('127.0.0.1', port), timeout=WAIT) as s:
        s.sendall(raw)
        data = b''
        while b'\r\n\r\n' not in data:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
        head, _, body = data.partition(b'\r\n\r\n')
        lines = head.decode('iso-8859-1').split('\r\n')
        status = int(lines[0].split(' ')[1]) if lines[0] else 0
        headers = {}
        for line in lines[1:]:
            k, _, v = line.partition(':')
            headers[k.strip().lower()] = v.strip()
        length = int(headers.get('content-length', '0'))
        head_only = raw.startswith(b'HEAD ') or status == 304
        while read_all and not head_only and len(body) < length:
            chunk = s.recv(65536)
            if not chunk:
                break
            body += chunk
        return status, headers, body


def get(port, path, extra=''):
    return request(port, f'GET {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n{extra}\r\n'
                   .encode())


def start(site, timeout):
    proc = subprocess.Popen([sys.executable, SERVE, site, '--port', '0', '--timeout',
                             str(timeout), '--threads', '2'],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = proc.stdout.readline()
    if 'http://127.0.0.1:' not in line:
        proc.kill()
        raise RuntimeError(f'server did not start: {line!r} {proc.stderr.read()}')
    port = int(line.split('http://127.0.0.1:')[1].split('/')[0])
    err = []
    reader = threading.Thread(target=lambda: err.extend(proc.stderr), daemon=True)
    reader.start()
    return proc, port, err, reader


def refusals(port, site):
    status, _, body = get(port, '/fonts/')
    check('a folder is not listed', status == 404 and b'face.ttf' not in body, f'{status} {body[:80]}')
    status, _, _ = get(port, '/fonts')
    check('a folder without its slash is not listed either', status == 404, status)
    status, headers, _ = get(port, '/')
    check('the top leads to the page', status == 302 and headers.get('location') == '/tessel.html',
          f'{status} {headers}')
    for path in ('/out.txt', '/up/secret.txt', '/../secret.txt', '/%2e%2e/secret.txt',
                 '/fonts/..%2f..%2fsecret.txt', '/fonts/%2e%2e/%2e%2e/secret.txt'):
        status, _, body = get(port, path)
        check(f'no way out of the folder: {path}', status == 404 and b'not for the web' not in body,
              f'{status} {body[:80]}')
    status, _, body = get(port, '/alias.js')
    check('a link inside the folder is served', status == 200 and body.startswith(b'console'), status)
    status, headers, _ = request(port, b'POST /tessel.html HTTP/1.1\r\nHost: x\r\n'
                                 b'Content-Length: 0\r\n\r\n')
    check('only GET and HEAD', status == 405 and 'GET' in headers.get('allow', ''), status)
    status, _, _ = request(port, b'garbage\r\n\r\n')
    check('a malformed request gets 400', status == 400, status)


def encodings(port, site):
    raw = open(os.path.join(site, 'tessel.js'), 'rb').read()
    cases = [  # Accept-Encoding, expected Content-Encoding, decoder
        ('gzip, deflate, br', 'br', brotli.decompress),
        ('gzip', 'gzip', gzip.decompress),
        ('br;q=0, gzip;q=0.5', 'gzip', gzip.decompress),
        ('identity', None, lambda b: b),
        (None, None, lambda b: b),
    ]
    for accept, coding, decode in cases:
        extra = f'Accept-Encoding: {accept}\r\n' if accept else ''
        status, headers, body = get(port, '/tessel.js?v=abc123', extra)
        check(f'Accept-Encoding {accept!r} gets {coding}',
              status == 200 and headers.get('content-encoding') == coding and
              decode(body) == raw and headers.get('vary') == 'Accept-Encoding'
              and int(headers['content-length']) == len(body),
              f'{status} {headers}')
    _, headers, _ = get(port, '/tessel.js?v=abc123', 'Accept-Encoding: br\r\n')
    check('a versioned URL is cached for good',
          headers.get('cache-control') == 'public, max-age=31536000, immutable', headers)
    for path in ('/tessel.html', '/tessel.js'):
        _, headers, _ = get(port, path, 'Accept-Encoding: br\r\n')
        check(f'{path} without ?v= is revalidated', headers.get('cache-control') == 'no-cache',
              headers)
    _, headers, _ = get(port, '/tessel.js', 'Accept-Encoding: br\r\n')
    status, again, body = get(port, '/tessel.js', f'Accept-Encoding: br\r\n'
                              f'If-None-Match: {headers.get("etag")}\r\n')
    check('an unchanged file revalidates with 304', status == 304 and body == b'', f'{status}')
    status, headers, body = request(port, b'HEAD /tessel.js HTTP/1.1\r\nHost: x\r\n'
                                    b'Connection: close\r\n\r\n')
    check('HEAD sends the headers only', status == 200 and body == b'' and
          int(headers.get('content-length', 0)) == len(raw), f'{status} {headers}')
    _, headers, _ = get(port, '/fonts/face.ttf', 'Accept-Encoding: br\r\n')
    check('a file too small to gain is sent as it is', 'content-encoding' not in headers, headers)
    for h in ('cross-origin-opener-policy', 'cross-origin-embedder-policy'):
        check(f'{h} on every answer', h in headers, headers)
    # Two requests on one connection: kept alive between them.
    with socket.create_connection(('127.0.0.1', port), timeout=WAIT) as s:
        s.sendall(b'GET /fonts/face.ttf HTTP/1.1\r\nHost: x\r\n\r\n'
                  b'GET /fonts/face.ttf HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n')
        data = b''
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    check('pipelined requests on a kept-alive connection are both answered',
          data.count(b'HTTP/1.1 200 OK') == 2, data[:200])


def timeouts(port):
    s = socket.create_connection(('127.0.0.1', port), timeout=WAIT)
    try:
        s.sendall(b'GET /tessel.html HT')
        try:
            closed = s.recv(100) == b''
        except (socket.timeout, ConnectionResetError):
            closed = False
        check('a half-sent request is closed by the timeout', closed)
    finally:
        s.close()


def crowd(port):
    # A crowd of idle, half-sent connections holds no worker: a real request is answered
    # while they are open, and again once they are gone.
    crowd = []
    try:
        for _ in range(1500):
            c = socket.create_connection(('127.0.0.1', port), timeout=WAIT)
            c.sendall(b'GET /tessel.html HTTP/1.1\r\nHost:')
            crowd.append(c)
        status, _, _ = get(port, '/tessel.html')
        check('answered while 1500 idle connections are open', status == 200, status)
    finally:
        for c in crowd:
            c.close()
    status, _, _ = get(port, '/tessel.html')
    check('answered once they are closed', status == 200, status)
    # Clients that leave in the middle of a big file.
    for _ in range(5):
        with socket.create_connection(('127.0.0.1', port), timeout=WAIT) as c:
            c.sendall(b'GET /big.data HTTP/1.1\r\nHost: x\r\n\r\n')
            c.recv(1000)
            c.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b'\x01\x00\x00\x00\x00\x00\x00\x00')
    status, _, _ = get(port, '/tessel.html')
    check('answered after clients left mid-file', status == 200, status)


def main():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft < 4096 <= hard or (hard == resource.RLIM_INFINITY and soft < 4096):
        resource.setrlimit(resource.RLIMIT_NOFILE, (4096, hard))
    top = tempfile.mkdtemp(prefix='tessel-serve-test-')
    procs = []
    try:
        site = make_tree(top)
        # One server with a short timeout, one whose timeout outlasts the crowd of idle
        # connections (so they are all still open when the real request comes).
        for timeout, steps in ((TIMEOUT, (refusals, encodings, timeouts)), (600, (crowd,))):
            proc, port, err, reader = start(site, timeout)
            procs.append(proc)
            for step in steps:
                step(port, site) if step in (refusals, encodings) else step(port)
            check('the server is still running', proc.poll() is None, proc.returncode)
            proc.terminate()
            proc.wait(timeout=WAIT)
            reader.join(timeout=WAIT)
            text = ''.join(err)
            check('no stack trace on the server\'s output', 'Traceback' not in text,
                  text[-2000:])
    finally:
        for proc in procs:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        shutil.rmtree(top, ignore_errors=True)
    print(f'web_serve_test: {len(failures)} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
