#pragma once

#include <QString>

class QPalette;

namespace quillaby {

// What the help window adds to the guide's style sheet for a colour scheme.
// The guide's pages bring a light page of their own; under a dark scheme
// they take the scheme's colours instead (page, text, links, and headings,
// tables and notes in shades that read on it). Nothing for a light scheme.
QString helpPageStyleFor(const QPalette &palette);

} // namespace quillaby
