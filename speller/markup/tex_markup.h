// TeX and LaTeX: the text of a line without its commands, math, comments
// and the arguments that are names rather than text.
#pragma once

#include <string_view>

#include "markup_state.h"
#include "prose_line.h"

namespace stavkoll::markup {

// Reads line in state into out, and leaves state for the next line.
//   Skipped: commands ("\emph"), comments ("% ..."), math in every form
//   ("$x$", "$$x$$", "\(x\)", "\[x\]", and the environments equation, align,
//   displaymath, math, gather, multline, eqnarray with their starred forms),
//   verbatim text ("\verb|x|", the verbatim, lstlisting, minted and comment
//   environments), the arguments of \begin ("\begin{tabular}{ll}") and of
//   the commands that take names (\label, \ref, \cite, \usepackage, ...).
//   Joined: "\-" is a soft hyphen and never splits a word ("in\-stal\-lerar"),
//   "\," after a period is no gap ("bl.\,a."), braces join ("p{\aa}r").
//   Decoded: the accents of Swedish words ("\"a", "\'e", "\aa").
//   A blank line ends the paragraph, and with it math or a name argument
//   left open in it; verbatim environments go on over blank lines.
void ReadTexLine(std::string_view line, TexState& state, ProseBuilder& out);

}  // namespace stavkoll::markup
