#pragma once

#include <QString>

namespace tessary {

// The text that every new help window shows: five paragraphs and the icon credit, an empty line
// between any two, lines broken by a single CR.
const QString& HelpText();

} // namespace tessary
