#pragma once

#include <QString>

namespace platform {

// Hands an address to the system, which opens it with the program for its scheme (a web address
// in the browser, a "mailto:" address in the mail program). Nothing is reported back.
void ShowURL(const QString& url);

} // namespace platform
