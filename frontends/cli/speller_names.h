// The speller layer's names as the checker's own: the checker only parses
// options and prints, and the layer decides what a word is and whether it
// is right.
#pragma once

#include "letters.h"
#include "result_codes.h"
#include "speller.h"
#include "tokenizer.h"
#include "written_apart_check.h"

namespace stavkoll::cli {

using speller::CheckResult;
using speller::DescribeResult;
using speller::IsKnown;
using speller::LowerCased;
using speller::Speller;
using speller::Token;
using speller::Tokenizer;
using speller::Verdict;
using speller::SplitCompounds;
using speller::WrittenApart;

}  // namespace stavkoll::cli
