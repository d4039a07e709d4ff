/*
 * Turns a caught exception into readable text and shows text in a message box, the two halves that
 * fnTryStep joins when a step throws.
 */
#include "core/ErrorBox.h"

#include "core/Globals.h"
#include "platform/ModalService.h"

void sbShowError(const QString& description)
{
    platform::MsgBox(description, platform::vbExclamation, gsMsgTitle);
}

QString fnErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeError& e) {
        return e.Description();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
