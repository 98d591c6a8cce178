/*
 * Installs a handler that drops Qt warnings beginning "This plugin does not support" and passes
 * every other message to the handler it replaced.
 */
#include "bench/quiet_messages.h"

#include <QString>
#include <QtGlobal>

namespace tessary::bench {

namespace {

QtMessageHandler passOn = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
        return;
    passOn(type, context, message);
}

} // namespace

void QuietOffscreenNotes()
{
    passOn = qInstallMessageHandler(&Filter);
}

} // namespace tessary::bench
