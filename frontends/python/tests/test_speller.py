"""The Python binding against the default dictionary, as a user calls it."""

import ctypes
import os
import struct
import subprocess
import sys
import threading
from pathlib import Path

import pytest

import stavkoll


@pytest.fixture
def speller():
    with stavkoll.Speller() as s:
        yield s


def test_checks_words_with_the_case_policy(speller):
    for word in ["hus", "Hus", "HUS", "kommer", "Stockholm", "STOCKHOLM", "e-post"]:
        assert speller.check(word), word
    for word in ["komer", "hUS", "Łódź", ""]:
        assert not speller.check(word), word


@pytest.mark.parametrize(
    "word, options, right",
    [
        # A caller that cuts words drops the period of "osv." and "t.ex.".
        ("osv", {}, True),
        ("t.ex", {}, True),
        ("fr.o.m", {}, True),
        ("torsdag.", {}, True),
        ("kundtjänst.", {"punctuation": True}, True),
        ("osv", {"punctuation": True}, False),  # no period behind it in the text
        ("komer.", {}, False),
        ("kund\u00adtjänst", {}, True),  # a soft hyphen joins the halves
        # Digits are skipped as in running text unless asked for.
        ("covid-19", {}, True),
        ("H2O", {}, True),
        ("ABC806-dator", {}, True),
        ("ABC806-dator", {"digits": True}, False),
        ("KOMER", {}, False),
        ("KOMER", {"capitals": False}, True),
        ("stockholm", {"capitalization": False}, True),
    ],
)
def test_words_as_a_caller_cut_them(speller, word, options, right):
    assert speller.check(word, **options) is right


def test_word_options_must_be_bool(speller):
    for options in ({"digits": 1}, {"capitals": "no"}, {"punctuation": None}):
        with pytest.raises(TypeError):
            speller.check("hus", **options)
    with pytest.raises(TypeError):
        speller.suggest("hus", punctuation=1)


def test_suggestions_keep_the_period(speller):
    assert speller.suggest("kundtjänts.")[0] == "kundtjänst."
    assert speller.suggest("kundtjänst.") == []


def test_compounds_with_the_dictionary_named_by_its_path(speller):
    path = speller.dictionary
    speller.close()
    with stavkoll.Speller(dictionary=path) as named:
        assert named.check("datanätverk")


def test_compounds_unless_turned_off(speller, tmp_path):
    assert speller.check("datanätverk") and speller.check("Datanätverk")
    assert not speller.check("allafall")  # a phrase written together
    speller.close()
    with stavkoll.Speller(compounds=False) as plain:
        assert not plain.check("datanätverk")
        assert plain.check("hus")


def test_suggests_the_likeliest_first(speller):
    assert speller.suggest("komer")[0] == "kommer"
    assert speller.suggest("hus") == []
    assert speller.suggest("Łódź") == []


def test_check_text_gives_python_string_offsets(speller):
    text = "Jag komer hem.\n\U0001F600 Åsa gick vakert i 1800-talet\n"
    hits = list(speller.check_text(text))
    assert [h.word for h in hits] == ["komer", "vakert"]
    for hit in hits:
        assert text[hit.start:hit.end] == hit.word


def test_check_text_reads_a_word_whole_over_its_soft_hyphens(speller):
    text = "Det kom\u00admer nu, k\u00adomer sedan.\n"
    hits = list(speller.check_text(text))
    assert [h.word for h in hits] == ["komer"]
    assert text[hits[0].start:hits[0].end] == "k\u00adomer"


@pytest.mark.parametrize("text, pairs", [
    ("Läs käll koden och skol gården.", [("käll koden", "källkoden", False),
                                        ("skol gården", "skolgården", False)]),
    ("Han köpte katt mat på 1800 talet.", [("katt mat", "kattmat", True),
                                          ("1800 talet", "1800-talet", False)]),
    ("Läs käll, koden.", []),                   # across a comma
    ("Vi gör allt för att hjälpa.", []),       # good Swedish as two words
    ("Vi såg Kaffe bryggare.", []),             # a name
])
def test_check_text_finds_compounds_written_apart(speller, text, pairs):
    found = [h for h in speller.check_text(text) if h.kind == "written-apart"]
    assert [(h.word, h.joined, h.likely) for h in found] == pairs
    for hit in found:
        assert text[hit.start:hit.end] == hit.word


def test_check_text_keeps_its_unknown_words(speller):
    text = "Läs käll koden.\n\U0001F600 skol gården"
    assert [h.word for h in speller.check_text(text, split_compounds=False)] == ["käll", "skol"]
    hits = list(speller.check_text(text))
    assert [(h.kind, h.word) for h in hits] == [("written-apart", "käll koden"),
                                                ("written-apart", "skol gården")]
    assert text[hits[1].start:hits[1].end] == "skol gården"
    speller.add_to_session("käll koden")  # the pair ignored
    assert [(h.kind, h.word) for h in speller.check_text(text)] == [
        ("unknown", "käll"), ("written-apart", "skol gården")]
    with pytest.raises(TypeError):
        list(speller.check_text(text, split_compounds=1))


RUNNING_TEXT = ('Han sa "I love you" och gick.\n'
                "Han var happy igår, i sam-\n"
                "manhanxet och sam-\n"
                "manhanget.\n")


def test_check_text_reads_running_text(speller):
    # An English passage is left alone, a single English word is not; a
    # word broken at a line's end is read joined, over its whole span.
    hits = list(speller.check_text(RUNNING_TEXT))
    assert [h.word for h in hits] == ["happy", "sammanhanxet"]
    broken = hits[1]
    assert RUNNING_TEXT[broken.start:broken.end] == "sam-\nmanhanxet"
    speller.close()
    with stavkoll.Speller(foreign=False) as every:
        assert [h.word for h in every.check_text(RUNNING_TEXT)] == [
            "love", "you", "happy", "sammanhanxet"]


def test_finland_swedish(speller):
    finland_words = ["Esbo", "Ekenäs", "Alko", "Ahtisaari", "Brändö"]
    assert not any(speller.check(w) for w in finland_words)
    speller.close()
    with stavkoll.Speller(dictionary="sv_FI") as finland:
        for word in finland_words + ["hus", "datanätverk"]:
            assert finland.check(word), word
        assert [h.word for h in finland.check_text("Vi for till Esbo och sa komer.")] == ["komer"]
        # What sv_FI withdraws from sv_SE is neither known nor suggested.
        withdrawn = Path(finland.dictionary).with_name("sv_FI.withdrawn").read_text(encoding="utf-8")
        words = [w for w in withdrawn.split() if w.isalpha() and w.islower() and len(w) > 5][:20]
        assert words
        for word in words:
            assert not finland.check(word), word
            assert word not in finland.suggest(word + "x"), word


def test_answers_as_the_command_line_checker(speller, tmp_path):
    text = ("Vi åkte till Göteborg igår och såg en vakert solnedgång.\nDet var bra, men komer vi dit igen?\n"
            + RUNNING_TEXT)
    sample = tmp_path / "text.txt"
    sample.write_text(text, encoding="utf-8")
    cli = subprocess.run([os.environ["STAVKOLL_CLI"], "-l", str(sample)],
                         capture_output=True, text=True, check=False)
    assert [h.word for h in speller.check_text(text)] == cli.stdout.split()


def test_personal_words_are_saved_and_session_words_are_not(tmp_path):
    personal = tmp_path / "egen.dic"
    with stavkoll.Speller(personal=personal) as s:
        assert not s.check("blorfen")
        s.add("blorfen")
        s.add_to_session("snurfen")
        assert s.check("blorfen") and s.check("snurfen")
        s.save()
    with stavkoll.Speller(personal=personal) as s:
        assert s.check("blorfen")
        assert not s.check("snurfen")


@pytest.mark.parametrize("bad, error", [
    (None, TypeError), (b"hus", TypeError), (42, TypeError), ("hu\0s", ValueError)])
def test_bad_arguments_raise(speller, bad, error):
    for method in (speller.check, speller.suggest, speller.add_to_session):
        with pytest.raises(error):
            method(bad)
    with pytest.raises(error):
        list(speller.check_text(bad))


def test_long_and_odd_words_are_unknown_not_fatal(speller):
    huge = "a" * (1 << 20)
    assert not speller.check(huge)
    assert isinstance(speller.suggest(huge), list)
    assert [h.word for h in speller.check_text("hus " + huge)] == [huge]
    with pytest.raises(ValueError):
        speller.check("\udcff")  # a lone surrogate, which UTF-8 cannot carry


def test_words_past_the_longest_have_no_suggestions(speller):
    near = "hus-" * 250 + "sofa"
    assert speller.suggest(near)[0] == "hus-" * 250 + "soffa"
    for word in ["hus-" * 300 + "sofa", "hus-" * 255 + "sofa", "k" * (256 * 1024)]:
        assert all(len(s.encode()) <= 1024 for s in speller.suggest(word)), len(word)
    assert speller.suggest("hus-" * 300 + "sofa") == []
    assert not speller.check("hus-" * 300 + "hus")


def compressed_file_with_a_long_first_word():
    """A compressed dictionary whose first block's first word is 1200 bytes:
    the library says so in a diagnostic line as it loads it."""
    codes = b"\0" + b"a" * 1200 + b"\0b\0"
    data = b"\xff\xff" + struct.pack("<I", len(codes)) + codes
    alphabet = b"ab\xff"
    header = bytearray(126)
    header[0:2] = b"WP"
    header[8] = 2
    header[10] = 1
    header[4:8] = struct.pack("<I", 126)
    header[14:18] = struct.pack("<I", 126 + len(alphabet))
    header[18:22] = struct.pack("<I", len(data))
    header[26:30] = b"long"
    header[96:100] = struct.pack("<I", 126)
    header[100:104] = struct.pack("<I", len(alphabet))
    return bytes(header) + alphabet + data


def test_the_librarys_diagnostics_stay_off_standard_output(tmp_path, capfd):
    path = tmp_path / "long.dic"
    path.write_bytes(compressed_file_with_a_long_first_word())
    with stavkoll.Speller(dictionary=path) as s:
        assert s.check("b")
    out, err = capfd.readouterr()
    assert out == ""
    assert "GSError1" in err


@pytest.mark.skipif(sys.platform == "win32", reason="the library is a DLL of its own there")
def test_a_failed_speller_leaves_another_user_of_the_library_alone():
    # Another user of the one library state in the process, as the Enchant
    # provider is under a Python program: it opened the default dictionary.
    lib = ctypes.CDLL("libstavkoll.so.0")  # the one the package has loaded
    path = os.fsencode(os.environ["STAVKOLL_DICTIONARY"])
    assert lib.TRVOpenDictionary(path) == 0
    try:
        with pytest.raises(ValueError):
            stavkoll.Speller()  # its dictionary is open already
        found = ctypes.c_uint32(0)
        assert lib.TRVFindWord(b"hus", ctypes.byref(found)) == 0
        assert found.value != 0
    finally:
        lib.TRVCloseDictionary(path)


def test_one_speller_a_process(speller, tmp_path):
    with pytest.raises(RuntimeError):
        stavkoll.Speller()
    speller.close()
    assert speller.closed
    with pytest.raises(RuntimeError):
        speller.check("hus")
    with stavkoll.Speller() as again:
        assert again.check("hus")


def test_missing_or_damaged_dictionary(tmp_path):
    with pytest.raises(FileNotFoundError):
        stavkoll.Speller(dictionary=tmp_path / "none.dic")
    damaged = tmp_path / "damaged.dic"
    damaged.write_bytes(b"WP\0\0not a dictionary")
    with pytest.raises(ValueError):
        stavkoll.Speller(dictionary=damaged)
    with stavkoll.Speller() as s:  # the failed ones left nothing open
        assert s.check("hus")


def test_threads_take_turns(speller):
    words = ["hus", "komer", "Stockholm", "vakert"] * 50
    expected = [speller.check(w) for w in words]
    results = {}

    def run(n):
        results[n] = [speller.check(w) for w in words]

    threads = [threading.Thread(target=run, args=(n,)) for n in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert all(r == expected for r in results.values())


def test_the_default_dictionary_is_found_in_the_packages_own_tree(tmp_path):
    # Without $STAVKOLL_DICTIONARY the package finds the share/ of the tree it
    # lies in (here the build tree), not only the prefix compiled into it,
    # which a tree installed with cmake --install --prefix does not have.
    env = {k: v for k, v in os.environ.items() if k != "STAVKOLL_DICTIONARY"}
    found = subprocess.run(
        [sys.executable, "-c", "import stavkoll; print(stavkoll.default_dictionary())"],
        env=env, cwd=tmp_path, capture_output=True, text=True, check=True).stdout.strip()
    assert Path(found).resolve() == Path(os.environ["STAVKOLL_DICTIONARY"]).resolve()
