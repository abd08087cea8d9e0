"""The corpus command on a real Dask cluster of two worker processes."""

import io
import os
import re
import signal
import subprocess
import sys
import time
from collections import Counter
from pathlib import Path

import pytest

distributed = pytest.importorskip("distributed")

from stavkoll import corpus, corpus_files  # noqa: E402
from stavkoll.corpus_progress import Progress, Totals  # noqa: E402

SAMPLE = Path(__file__).resolve().parents[3] / "examples" / "sample.txt"

TEXTS = [
    "Vi åkte till Göteborg igår och såg en vakert solnedgång.\nDet var bra, men komer vi dit igen?\n",
    "Jag komer hem i morgon. Kafe och bulle, tack!\r\nSTOCKHOLM är vakert.\rEn rad till.\n",
    SAMPLE.read_text(encoding="utf-8"),
]


@pytest.fixture
def files(tmp_path):
    paths = []
    for i, text in enumerate(TEXTS * 3):
        p = tmp_path / f"text{i}.txt"
        p.write_text(text, encoding="utf-8")
        paths.append(str(p))
    return paths


def cli_counts(paths):
    out = subprocess.run([os.environ["STAVKOLL_CLI"], "-l", *paths], capture_output=True,
                         text=True, check=False).stdout
    return Counter(out.split("\n")[:-1])


def run_on_cluster(inputs, workers=2):
    """The totals and the occurrence lines of a run on a local cluster."""
    occurrences = io.StringIO()
    with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client, open(os.devnull, "w") as quiet:
        totals = Totals()
        with Progress(totals, quiet) as progress:
            corpus.run(inputs, client, None, True, totals, progress,
                       corpus.OccurrenceWriter(occurrences))
        pids = set(client.run(os.getpid).values())
    return totals, occurrences.getvalue().splitlines(), pids


def test_two_workers_count_as_the_command_line_checker(files, tmp_path):
    totals, occurrences, pids = run_on_cluster(files)
    assert len(pids) == 2
    assert totals.unknown == cli_counts(files)
    assert totals.files == len(files) and totals.unreadable == 0
    assert f"{files[0]}\t1\t39\tvakert" in occurrences
    assert f"{files[0]}\t2\t18\tkomer" in occurrences


def test_many_small_files_in_many_tasks(tmp_path, monkeypatch):
    # Small tasks, so that far more tasks than the few allowed out at a time
    # finish in any order; the occurrences still come in the order of the
    # files, and each file is counted once.
    monkeypatch.setattr(corpus_files, "TASK_FILES", 7)
    folder = tmp_path / "many"
    paths = []
    for i in range(600):
        sub = folder / f"d{i % 3}"
        sub.mkdir(parents=True, exist_ok=True)
        p = sub / f"f{i:04}.txt"
        p.write_text(f"Brev {i}: jag komer hem.\n" + "Det var vakert.\n" * (i % 4), encoding="utf-8")
        paths.append(str(p))
    paths.sort()
    totals, occurrences, _ = run_on_cluster([str(folder)], workers=3)
    assert totals.files == 600 and totals.listed == 600
    assert totals.unknown == cli_counts(paths)
    expected = []
    for p in paths:
        expected.append(f"{p}\t1\t{len(Path(p).read_text().split(':')[0]) + 7}\tkomer")
        lines = Path(p).read_text().count("vakert")
        expected += [f"{p}\t{n + 2}\t9\tvakert" for n in range(lines)]
    assert occurrences == expected


def test_bad_files_are_reported_and_the_run_goes_on(files, tmp_path, tmp_path_factory):
    (tmp_path / "binary.bin").write_bytes(b"\x7fELF\0\0\x01hus komer")
    (tmp_path / "latin1.txt").write_bytes("komer vakert på".encode("latin-1"))
    (tmp_path / "empty.txt").write_bytes(b"")
    (tmp_path / "utf16.txt").write_bytes("\ufeffJag komer hem".encode("utf-16-le"))
    (tmp_path / "unmarked.txt").write_bytes("Vi åker, komer ni?".encode("utf-16-be"))
    # Opened, a named pipe that nobody writes to waits forever.
    os.mkfifo(tmp_path / "pipe")
    missing = str(tmp_path / "missing.txt")
    # The run's own output goes outside the folder it checks: a progress line
    # written to a file that the run then reads would be counted as text.
    outputs = tmp_path_factory.mktemp("outputs")
    out = outputs / "out.txt"
    err = outputs / "err.txt"
    args = [sys.executable, "-m", "stavkoll.corpus", "--workers", "2",
            "--occurrences", str(outputs / "occ.tsv"), str(tmp_path), missing]
    with open(out, "w") as o, open(err, "w") as e:
        status = subprocess.run(args, stdout=o, stderr=e, check=False, timeout=120).returncode
    assert status == 1  # the missing file
    messages = err.read_text()
    for name, what in [("binary.bin", "binary"), ("latin1.txt", "not UTF-8"),
                       ("empty.txt", "empty"), ("missing.txt", "unreadable"),
                       ("pipe", "skipped: a named pipe")]:
        assert any(name in line and what in line for line in messages.splitlines()), name
    table = out.read_text().splitlines()
    expected = cli_counts(files) + Counter({"komer": 2})  # the UTF-16 files
    assert table == [f"{c} {w}" for w, c in sorted(expected.items(), key=lambda i: (-i[1], i[0]))]
    assert "words/s" in messages


def test_ctrl_c_ends_with_a_partial_table(tmp_path, tmp_path_factory):
    # Enough text that one worker is still busy when the interrupt comes.
    folder = tmp_path / "archive"
    folder.mkdir()
    text = "Jag komer hem i morgon och det blir vakert.\n" * 2000
    for i in range(400):
        (folder / f"f{i:03}.txt").write_text(text, encoding="utf-8")
    outputs = tmp_path_factory.mktemp("outputs")
    out, err = outputs / "out.txt", outputs / "err.txt"
    with open(out, "w") as o, open(err, "w") as e:
        # A session of its own: the interrupt goes to the whole process
        # group, workers included, as Ctrl-C at a terminal does.
        run = subprocess.Popen([sys.executable, "-m", "stavkoll.corpus", "--workers", "1",
                                str(folder)], stdout=o, stderr=e, start_new_session=True)
        deadline = time.monotonic() + 60
        # Interrupted once some files are done, long before all are.
        while time.monotonic() < deadline and run.poll() is None:
            done = [int(m.group(1)) for m in
                    re.finditer(r"^stavkoll.corpus: (\d+)\D.*words/s", err.read_text(), re.M)]
            if done and done[-1] > 0:
                break
            time.sleep(0.1)
        assert run.poll() is None, err.read_text()
        os.killpg(run.pid, signal.SIGINT)
        status = run.wait(timeout=60)
    messages = err.read_text()
    assert status == 130, messages
    assert "Traceback" not in messages and "interrupted" in messages
    table = out.read_text().splitlines()
    assert table[0].startswith("# partial:")
    checked = int(table[0].split()[-2])
    assert 0 < checked < 400
    assert table[1:] == [f"{checked * 2000} komer", f"{checked * 2000} vakert"]


def test_files_are_listed_in_order_and_special_ones_skipped(tmp_path):
    (tmp_path / "b").mkdir()
    (tmp_path / "b" / "2.txt").write_text("hus")
    (tmp_path / "a.txt").write_text("bil")
    os.mkfifo(tmp_path / "c-pipe")
    (tmp_path / "d-link").symlink_to(tmp_path / "a.txt")  # a file: read
    (tmp_path / "e-loop").symlink_to(tmp_path)  # a folder: not entered
    (tmp_path / "f-broken").symlink_to(tmp_path / "none")
    listed = [(i.path, i.status) if isinstance(i, corpus_files.Skipped) else i
              for i in corpus_files.list_files([str(tmp_path), os.devnull])]
    t = str(tmp_path)
    assert listed == [
        (f"{t}/a.txt", 3), (f"{t}/b/2.txt", 3),
        (f"{t}/c-pipe", "skipped: a named pipe"),
        (f"{t}/d-link", 3),
        (f"{t}/f-broken", "unreadable: No such file or directory"),
        (os.devnull, "skipped: a character device"),
    ]


def test_tasks_close_at_their_size_or_file_count(monkeypatch):
    monkeypatch.setattr(corpus_files, "TASK_BYTES", 100)
    monkeypatch.setattr(corpus_files, "TASK_FILES", 3)
    pipe = corpus_files.Skipped("p", "skipped: a named pipe")
    files = [("a", 60), pipe, ("b", 40), ("c", 500), ("d", 1), ("e", 1), ("f", 1), ("g", 0)]
    got = [(t.number, t.paths, t.size) if isinstance(t, corpus_files.Task) else t
           for t in corpus_files.tasks(files)]
    # A skipped file comes out where it stands; a task closes once it
    # reaches the size (a big file makes one of its own) or the count.
    assert got == [pipe, (0, ["a", "b"], 100), (1, ["c"], 500), (2, ["d", "e", "f"], 3),
                   (3, ["g"], 0)]


def test_decode():
    assert corpus.decode(b"") == (None, "empty")
    assert corpus.decode("\ufeffhus".encode("utf-8")) == ("hus", "checked")
    assert corpus.decode(b"a\0b") == (None, "binary")
    assert corpus.decode(b"\xff\xfeh\0") == ("h", "checked")
    assert corpus.decode(b"\xe5") == (None, "not UTF-8")
    assert corpus.decode("hus på".encode("utf-16-le")) == ("hus på", "checked")
    assert corpus.decode("hus på".encode("utf-16-be")) == ("hus på", "checked")
    assert corpus.decode(b"\x7fELF\x02\x01\x01\0\0\0\0\0") == (None, "binary")
