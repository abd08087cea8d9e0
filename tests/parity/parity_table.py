"""The texts every front end must answer alike: each row is a text, the
words of the user's personal list, and the unknown words a user is to see,
in the order of the text (as the text writes them, without a sentence's
period)."""

PERSONAL = ("plogga",)

ROWS = [
    # Sentence ends: a word processor hands the period over with the word.
    ("sentence ends", "Vi ses på torsdag. Ring kundtjänst.", (), []),
    ("misspelled at a sentence end", "Jag komer. Det var vakert.", (), ["komer", "vakert"]),
    # Abbreviations, which editors hand over without their final period.
    ("abbreviations", "Det gäller bl.a. skolor, t.ex. den i Lund, osv.", (), []),
    ("more abbreviations", "Vi ses fr.o.m. måndag, dvs. snart, s.k. lov m.m.", (), []),
    # Words with digits are no words to check.
    ("digits", "Covid-19 och H2O, TEST123 och en ABC806-dator.", (), []),
    # Capitals: all capitals through the lower-case word, names as named.
    ("capitals", "HUSET är stort men KOMER inte hit.", (), ["KOMER"]),
    ("a name in lower case", "Jag bor i stockholm nu.", (), ["stockholm"]),
    # Compounds that no list holds, and one misspelled.
    ("compounds", "Husbåtsägaren byggde ett datanätverk.", (), []),
    ("a misspelled compound", "Husbåtsägarn byggde det.", (), ["Husbåtsägarn"]),
    # Hyphenated words: every part known, or one part wrong.
    ("hyphenated words", "TV-soffan står kvar, och e-posten kom.", (), []),
    ("a wrong part", "Vi köpte en TV-sofa i går.", (), ["TV-sofa"]),
    # Personal words, and the hyphenated words they are part of.
    ("personal words unknown", "Vi ska plogga. Plogga-rundan tar tid.", (),
     ["plogga", "Plogga-rundan"]),
    ("personal words", "Vi ska plogga. Plogga-rundan tar tid.", PERSONAL, []),
]

# Words as hosts hand them over one at a time: a host that cuts words (an
# Enchant host, a Python caller) drops the final period; a word processor
# hands the period over with the word. Each row: the cut form, the form with
# its punctuation, the personal words, and whether the word is right.
WORDS = [
    ("osv", "osv.", (), True),
    ("t.ex", "t.ex.", (), True),
    ("fr.o.m", "fr.o.m.", (), True),
    ("torsdag", "torsdag.", (), True),
    ("kundtjänst", "kundtjänst.", (), True),
    ("komer", "komer.", (), False),
    ("covid-19", "covid-19", (), True),
    ("ABC806-dator", "ABC806-dator", (), True),
    ("HUSET", "HUSET", (), True),
    ("KOMER", "KOMER.", (), False),
    ("stockholm", "stockholm", (), False),
    ("datanätverk", "datanätverk.", (), True),
    ("TV-soffan", "TV-soffan", (), True),
    ("TV-sofa", "TV-sofa.", (), False),
    ("kund\u00adtjänst", "kund\u00adtjänst.", (), True),  # a soft hyphen inside
    ("plogga-rundan", "plogga-rundan.", (), False),
    ("plogga-rundan", "plogga-rundan.", PERSONAL, True),
]

# Finland-Swedish (sv_FI), as each front end names the variant: its own
# words are right there and unknown in Sweden's Swedish.
FINLAND_ROWS = [
    ("Finland-Swedish words", "Vi for till Esbo och Ekenäs, osv. Han komer.", ["komer"]),
]
SWEDEN_OF_FINLAND_ROWS = ["Esbo", "Ekenäs", "komer"]  # the text of FINLAND_ROWS in sv_SE
