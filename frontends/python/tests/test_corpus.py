"""The corpus command on a real Dask cluster of two worker processes."""

import os
import subprocess
import sys
from collections import Counter
from pathlib import Path

import pytest

distributed = pytest.importorskip("distributed")

from stavkoll import corpus  # noqa: E402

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


def test_two_workers_count_as_the_command_line_checker(files, tmp_path):
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        total, results = corpus.run(files, client, None, True, True, open(os.devnull, "w"))
        assert len({r for r in client.run(os.getpid).values()}) == 2
    assert total == cli_counts(files)
    assert all(r.status == "checked" for r in results)
    first = results[0]
    assert (1, 39, "vakert") in first.occurrences and (2, 18, "komer") in first.occurrences


def test_bad_files_are_reported_and_the_run_goes_on(files, tmp_path, tmp_path_factory):
    (tmp_path / "binary.bin").write_bytes(b"\x7fELF\0\0\x01hus komer")
    (tmp_path / "latin1.txt").write_bytes("komer vakert på".encode("latin-1"))
    (tmp_path / "empty.txt").write_bytes(b"")
    (tmp_path / "utf16.txt").write_bytes("\ufeffJag komer hem".encode("utf-16-le"))
    missing = str(tmp_path / "missing.txt")
    # The run's own output goes outside the folder it checks: a progress line
    # written to a file that the run then reads would be counted as text.
    outputs = tmp_path_factory.mktemp("outputs")
    out = outputs / "out.txt"
    err = outputs / "err.txt"
    args = [sys.executable, "-m", "stavkoll.corpus", "--workers", "2",
            "--occurrences", str(outputs / "occ.tsv"), str(tmp_path), missing]
    with open(out, "w") as o, open(err, "w") as e:
        status = subprocess.run(args, stdout=o, stderr=e, check=False).returncode
    assert status == 1  # the missing file
    messages = err.read_text()
    for name, what in [("binary.bin", "binary"), ("latin1.txt", "not UTF-8"),
                       ("empty.txt", "empty"), ("missing.txt", "unreadable")]:
        assert any(name in line and what in line for line in messages.splitlines()), name
    table = out.read_text().splitlines()
    expected = cli_counts(files) + Counter({"komer": 1})  # the UTF-16 file
    assert table == [f"{c} {w}" for w, c in sorted(expected.items(), key=lambda i: (-i[1], i[0]))]
    assert "words/s" in messages


def test_decode():
    assert corpus.decode(b"") == (None, "empty")
    assert corpus.decode("\ufeffhus".encode("utf-8")) == ("hus", "checked")
    assert corpus.decode(b"a\0b") == (None, "binary")
    assert corpus.decode(b"\xff\xfeh\0") == ("h", "checked")
    assert corpus.decode(b"\xe5") == (None, "not UTF-8")
