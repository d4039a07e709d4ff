// Every screen the menus open, read as assistive technology reads it: each control that takes the
// focus has an accessible name, and each label, button or panel that shows a text exposes it.
#include "ScreenFixture.h"

#include "components/controls/xPanel.h"

#include "core/ScreenForm.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTabBar>

using screentest::ScreenFixture;

namespace {

// Opens each listed screen in a fresh ScreenFixture and walks its child widgets, comparing what a
// widget shows with the name its accessibility interface reports. Both texts are whitespace-folded
// before they are compared. Failures are gathered in two lists and asserted after the walk, so one
// run names the offending widgets of a screen together.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The text a label or button shows, with the blanks that spread captions out folded.
QString shownText(QWidget* widget)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* panel = qobject_cast<xPanel*>(widget))
        text = panel->Caption();
    // The ampersand marks a mnemonic in a caption and is not read out, so it goes before the
    // comparison.
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

} // namespace

class TestAccessible : public QObject
{
    Q_OBJECT

private slots:
    void everyControlNamed_data();
    void everyControlNamed();
};

void TestAccessible::everyControlNamed_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"FCFI0101", "FCFI0102", "FCFI0103", "FCFI0104", "FCFI0105", "FCFI0201", "FCFI0301", "FCFI0302"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAccessible::everyControlNamed()
{
    QFETCH(QString, name);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.main->OpenScreen(name);
    ScreenFixture::settle();
    ScreenForm* screen = f.main->FindScreen(name);
    QVERIFY(screen);

    int focusables = 0;
    QStringList unnamed;
    QStringList hidden;
    const QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Widgets hidden within the screen are skipped, and so are the direct children of a tab
        // bar.
        if (!w->isVisibleTo(screen) || qobject_cast<QTabBar*>(w->parentWidget()))
            continue;
        const QString accessible = accessibleName(w).simplified();
        // A widget with a focus proxy passes the focus on, so it does not count as a stop itself.
        const bool focusable = w->focusPolicy() != Qt::NoFocus && w->focusProxy() == nullptr;
        const QString shown = shownText(w);
        focusables += focusable ? 1 : 0;
        if (focusable && accessible.isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(),
                                                     QString::fromLatin1(w->metaObject()->className()));
        // The name may say more than the caption, so containing the text is enough.
        if (!shown.isEmpty() && !accessible.contains(shown))
            hidden << QStringLiteral("%1 shows \"%2\", reads \"%3\"").arg(w->objectName(), shown, accessible);
    }
    // Without this, a screen that built no controls would pass with two empty lists.
    QVERIFY(focusables > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
