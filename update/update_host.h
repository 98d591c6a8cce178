#pragma once

#include <QString>

namespace tessary::update {

// The maker's web host, with an optional ":port", from the build setting TESSARY_UPDATE_HOST:
// it serves the update document and the home page.
QString UpdateHost();
// Points the update check and the home page at another host, such as a test's loopback server;
// an empty host goes back to the build setting.
void SetUpdateHostForTesting(const QString& host);

} // namespace tessary::update
