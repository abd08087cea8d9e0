"""A small Language Server Protocol client for the tests: starts the server,
frames messages, and waits for the answers it expects."""
import json
import os
import queue
import subprocess
import threading
import time


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def words(diagnostics, text):
    """The text under each diagnostic, its range read in UTF-16 code units
    as the protocol counts them."""
    lines = text.split("\n")
    out = []
    for d in diagnostics:
        r = d["range"]
        line = lines[r["start"]["line"]].encode("utf-16-le")
        out.append(line[2 * r["start"]["character"]:2 * r["end"]["character"]].decode("utf-16-le"))
    return out


def scratch_env(home, default_dictionary=True):
    """The environment of a server whose user's home is the scratch folder
    home; with default_dictionary, the server finds its own dictionary, not
    the one the caller's STAVKOLL_DICTIONARY names."""
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
    if default_dictionary:
        env.pop("STAVKOLL_DICTIONARY", None)
    return env


def initialize_params(options=None):
    return {"processId": None, "rootUri": None, "capabilities": {},
            "initializationOptions": options or {}}


def peak_memory_kib(pid):
    """The process's peak resident memory, 0 where the system does not say."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


class Client:
    def __init__(self, command, env=None):
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     env=env)
        self.messages = queue.Queue()
        # Every message read, with when it came and its size in bytes.
        self.arrivals = []
        self.next_id = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        stream = self.proc.stdout
        while True:
            length = None
            while True:
                line = stream.readline()
                if not line:
                    self.messages.put(None)
                    return
                line = line.strip()
                if not line:
                    break
                name, _, value = line.partition(b":")
                if name.strip().lower() == b"content-length":
                    length = int(value)
            body = stream.read(length)
            message = json.loads(body.decode("utf-8"))
            self.arrivals.append((time.monotonic(), len(body), message))
            self.messages.put(message)

    def send_raw(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def send_body(self, body):
        self.send_raw(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def send(self, message):
        message = dict(message, jsonrpc="2.0")
        self.send_body(json.dumps(message, ensure_ascii=False).encode("utf-8"))

    def notify(self, method, params=None):
        self.send({"method": method, "params": params or {}})

    def request(self, method, params=None):
        """Sends a request; gives its id."""
        self.next_id += 1
        self.send({"id": self.next_id, "method": method, "params": params or {}})
        return self.next_id

    def wait(self, predicate, what, timeout=60):
        """The first message for which predicate holds; fails after timeout.
        Messages before it are dropped (log messages, older diagnostics)."""
        while True:
            try:
                message = self.messages.get(timeout=timeout)
            except queue.Empty:
                raise AssertionError("no answer: " + what)
            if message is None:
                raise AssertionError("the server ended while waiting for " + what)
            if predicate(message):
                return message

    def response(self, request_id):
        return self.wait(lambda m: m.get("id") == request_id and "method" not in m,
                         "the response to %s" % request_id)

    def call(self, method, params=None):
        return self.response(self.request(method, params))

    def diagnostics(self, uri, version=None):
        def match(m):
            if m.get("method") != "textDocument/publishDiagnostics":
                return False
            p = m["params"]
            return p["uri"] == uri and (version is None or p.get("version") == version)
        return self.wait(match, "diagnostics of %s" % uri)["params"]["diagnostics"]

    def shown(self):
        """The texts of the window/showMessage notifications read so far."""
        return [m["params"]["message"] for _, _, m in list(self.arrivals)
                if m.get("method") == "window/showMessage"]

    def publications(self, uri):
        """(time, bytes, params) of every publishDiagnostics of uri read so far."""
        return [(t, n, m["params"]) for t, n, m in list(self.arrivals)
                if m.get("method") == "textDocument/publishDiagnostics" and m["params"]["uri"] == uri]

    def log(self, message_type):
        return self.wait(lambda m: m.get("method") == "window/logMessage" and
                         m["params"]["type"] == message_type, "a log message")["params"]["message"]

    def initialize(self, options=None):
        """The handshake an editor starts with; gives the initialize result."""
        reply = self.call("initialize", initialize_params(options))
        check("result" in reply, "initialize answered: %r" % reply)
        self.notify("initialized")
        return reply["result"]

    def finish(self, timeout=30):
        return self.proc.wait(timeout=timeout)

    def stop(self):
        """Shutdown and exit as an editor ends a session; gives the exit status."""
        self.call("shutdown")
        self.notify("exit")
        return self.finish()
