#include "platform/PlatformTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace platform {
namespace {

// The translator is a child of the application object, found again by this name: nothing else
// has to keep it.
QString translatorName()
{
    return QStringLiteral("basedata-platform-texts");
}

} // namespace

bool SetPlatformLanguage(const QString& language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    QTranslator* current = app->findChild<QTranslator*>(translatorName(), Qt::FindDirectChildrenOnly);
    if (current && !language.isEmpty() && current->language() == QLocale(language).name())
        return true;
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
    }
    if (language.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>(app);
    translator->setObjectName(translatorName());
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator.release(); // owned by the application object
    return true;
}

} // namespace platform
