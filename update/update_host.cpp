/*
 * Gives the host the update check uses: the test host while one is set, else the built-in one.
 */
#include "update/update_host.h"

#include "ui/addresses.h"

namespace tessary::update {

namespace {
QString hostForTesting;
}

QString UpdateHost()
{
    return hostForTesting.isEmpty() ? QString::fromUtf8(ui::kUpdateHost) : hostForTesting;
}

void SetUpdateHostForTesting(const QString& host)
{
    hostForTesting = host;
}

} // namespace tessary::update
