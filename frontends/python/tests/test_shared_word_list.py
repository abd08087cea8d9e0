"""One personal word list for all of a user's front ends: a word added in
the language server, the command-line checker or the Python package, or in
Enchant's list, is known in the others, also in one that runs on."""
import os
import subprocess
import sys
import time
from pathlib import Path

import pytest

import stavkoll

LSP_TESTS = Path(__file__).resolve().parents[2] / "lsp" / "tests"
sys.path.insert(0, str(LSP_TESTS))
from lsp_client import Client  # noqa: E402

# Longer than the speller waits between two looks at the lists.
NEXT_LOOK = 1.2


@pytest.fixture
def user(tmp_path, monkeypatch):
    """A user of one's own: no list of the tester's is read or written."""
    for name, folder in (("HOME", "home"), ("XDG_DATA_HOME", "data"),
                         ("XDG_CONFIG_HOME", "config"), ("ENCHANT_CONFIG_DIR", "enchant")):
        (tmp_path / folder).mkdir()
        monkeypatch.setenv(name, str(tmp_path / folder))
    return tmp_path


def cli_unknown(words):
    run = subprocess.run([os.environ["STAVKOLL_CLI"], "-l"], input=" ".join(words),
                         capture_output=True, text=True, check=False, timeout=60)
    assert run.returncode in (0, 1), run.stderr  # 1: it found unknown words
    return run.stdout.split()


def lsp_add(word):
    env = dict(os.environ)
    env.pop("STAVKOLL_DICTIONARY", None)
    client = Client([os.environ["STAVKOLL_LSP"]], env)
    client.call("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    client.notify("initialized")
    reply = client.call("workspace/executeCommand",
                        {"command": "stavkoll.addWord", "arguments": [word]})
    assert reply.get("result", 1) is None, reply
    client.call("shutdown")
    client.notify("exit")
    assert client.finish() == 0


@pytest.mark.skipif("STAVKOLL_LSP" not in os.environ, reason="no language server built")
def test_a_word_added_anywhere_is_known_everywhere(user):
    personal = user / "data" / "stavkoll" / "personal.txt"
    with stavkoll.Speller() as running:
        assert running.personal == str(personal)
        assert not running.check("Blorfenkvist")

        lsp_add("Blorfenkvist")
        assert personal.read_text(encoding="utf-8") == "Blorfenkvist\n"
        assert cli_unknown(["Blorfenkvist"]) == []
        time.sleep(NEXT_LOOK)
        assert running.check("Blorfenkvist"), "known without a restart"
        assert running.check("Blorfenkvist-rundan"), "and in a hyphenated compound"

        running.add("snurfenkvist")  # saved at once: no save() needed
        assert cli_unknown(["snurfenkvist", "gnorfhult"]) == ["gnorfhult"]

        # gedit or pyenchant added a word to Enchant's list.
        (user / "enchant" / "sv_SE.dic").write_text("gnorfhult\n", encoding="utf-8")
        time.sleep(NEXT_LOOK)
        assert running.check("gnorfhult")
        assert cli_unknown(["gnorfhult"]) == []
    assert personal.read_text(encoding="utf-8") == "Blorfenkvist\nsnurfenkvist\n"


def test_a_named_list_has_its_home_expanded_and_false_keeps_none(user):
    with stavkoll.Speller(personal="~/egen.txt") as s:
        assert s.personal == str(user / "home" / "egen.txt")
        s.add("blorfen")
    assert (user / "home" / "egen.txt").read_text(encoding="utf-8") == "blorfen\n"
    with stavkoll.Speller(personal=False) as s:
        assert s.personal is None
        s.add("snurfen")
        assert s.check("snurfen")
    assert not (user / "data" / "stavkoll").exists()


def test_a_save_that_fails_names_the_file_and_keeps_the_word(user):
    # A file where the list's folder should be: no list can be made there.
    (user / "data" / "stavkoll").write_text("", encoding="utf-8")
    with stavkoll.Speller() as s:
        with pytest.raises(RuntimeError, match="personal.txt"):
            s.add("blorfen")
        assert s.check("blorfen")


def test_a_removed_word_is_gone_from_the_list_and_the_others_keep_theirs(user):
    personal = user / "data" / "stavkoll" / "personal.txt"
    with stavkoll.Speller() as s:
        s.add("blorfen")
        s.add("snurfen")
        s.remove("blorfen")
        s.remove("aldrigtillagd")  # not there: nothing happens
        assert not s.check("blorfen") and s.check("snurfen")
        assert personal.read_text(encoding="utf-8") == "snurfen\n"
