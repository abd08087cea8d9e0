"""Checks words, one a line on standard input, as an Enchant client does:
pyenchant's Dict.check or gspell's Checker.check_word for sv_SE; prints 1
for a right word and 0 for a wrong one, a line each.
usage: enchant_words.py pyenchant|gspell"""
import sys

words = sys.stdin.read().split("\n")[:-1]
if sys.argv[1] == "pyenchant":
    import enchant

    check = enchant.Dict("sv_SE").check
else:
    import gi

    gi.require_version("Gspell", "1")
    from gi.repository import Gspell

    checker = Gspell.Checker.new(Gspell.Language.lookup("sv_SE"))

    def check(word):
        return checker.check_word(word, -1)
print("\n".join("1" if check(word) else "0" for word in words))
