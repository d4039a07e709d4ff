// What the user sees of the screens, in the program's fonts. In windows smaller than their client
// area (the main window before it is maximised, a small display) scroll bars appear and every
// control, the last one included, can be scrolled into view. At the client area or larger nothing
// changes: the screen fills its window without scroll bars, and the user register's grid still
// follows the window. The user register's headings are shown whole in its narrow columns.
#include "ScreenFixture.h"

#include "components/controls/xPanel.h"
#include "core/ScreenForm.h"
#include "core/Startup.h"
#include "screens/security/FCFI0301.h"
#include "support/TestSupport.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

using screentest::ScreenFixture;
using testsupport::u8;

namespace {

bool isControl(const QWidget* w, const ScreenForm* screen)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
           w->isVisibleTo(screen);
}

// The controls of a screen the user works with: shown, named, holding no such control themselves
// (panels and frames are their containers), inside the screen (the permission editor keeps one
// button outside it on purpose).
QList<QWidget*> controlsOf(ScreenForm* screen)
{
    QList<QWidget*> controls;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!isControl(w, screen))
            continue;
        const QList<QWidget*> inner = w->findChildren<QWidget*>();
        if (std::any_of(inner.begin(), inner.end(), [screen](QWidget* c) { return isControl(c, screen); }))
            continue;
        if (screen->rect().contains(QRect(w->mapTo(screen, QPoint(0, 0)), w->size())))
            controls << w;
    }
    return controls;
}

// Moves the frame's scroll bars as the user would, so that the rectangle (screen coordinates)
// ends inside the visible part where the bars reach; true when it is wholly visible then.
bool scrollInto(QScrollArea* frame, const QRect& rect)
{
    QScrollBar* h = frame->horizontalScrollBar();
    QScrollBar* v = frame->verticalScrollBar();
    const QSize view = frame->viewport()->size();
    if (rect.left() < h->value())
        h->setValue(rect.left());
    else if (rect.right() >= h->value() + view.width())
        h->setValue(rect.right() - view.width() + 1);
    if (rect.top() < v->value())
        v->setValue(rect.top());
    else if (rect.bottom() >= v->value() + view.height())
        v->setValue(rect.bottom() - view.height() + 1);
    const QRect visible(QPoint(h->value(), v->value()), view);
    return visible.contains(rect);
}

} // namespace

class TestScreenSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void smallWindowScrolls_data();
    void smallWindowScrolls();
    void clientSizeOrLargerUnchanged_data();
    void clientSizeOrLargerUnchanged();
    void userRegisterHeadingsWhole();
};

void TestScreenSize::initTestCase()
{
    // Measured in the program's own fonts.
    sbFont_Substitutions();
}

void TestScreenSize::smallWindowScrolls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QStringList>("mustReach");
    const QStringList grid = {QStringLiteral("SS")};
    const QStringList editor = {QStringLiteral("lstjob(0)"),      QStringLiteral("lstpgm(0)"),
                                QStringLiteral("cmdRightAll(0)"), QStringLiteral("cmdRightOne(0)"),
                                QStringLiteral("cmdLeftOne(0)"),  QStringLiteral("cmdLeftAll(0)"),
                                QStringLiteral("SS(0)")};
    const std::pair<const char*, QSize> windows[] = {{"before maximising", QSize(1066, 666)},
                                                     {"small display", QSize(800, 600)}};
    for (const auto& [tag, size] : windows) {
        for (const char* name : {"FCFI0101", "FCFI0102", "FCFI0103", "FCFI0104", "FCFI0105", "FCFI0301"})
            QTest::newRow(QByteArray(name) + ", " + tag) << QString::fromLatin1(name) << size << grid;
        QTest::newRow(QByteArray("FCFI0201, ") + tag) << QStringLiteral("FCFI0201") << size << QStringList();
        QTest::newRow(QByteArray("FCFI0302, ") + tag) << QStringLiteral("FCFI0302") << size << editor;
    }
}

void TestScreenSize::smallWindowScrolls()
{
    QFETCH(QString, name);
    QFETCH(QSize, window);
    QFETCH(QStringList, mustReach);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.main->resize(window);
    ScreenForm* screen = f.open<ScreenForm>(name);
    QVERIFY(screen);
    QVERIFY(screen->SubWindow()->isMaximized());
    QCoreApplication::processEvents();
    QScrollArea* frame = screen->Frame();
    QVERIFY(frame);

    // The window is smaller than the client area: the screen keeps its size and scrolls.
    const QSize view = frame->viewport()->size();
    const QSize client = ScreenForm::ClientSize();
    QVERIFY(view.height() < client.height());
    QCOMPARE(screen->size(), client.expandedTo(view));
    QVERIFY(frame->verticalScrollBar()->isVisible());
    QCOMPARE(frame->horizontalScrollBar()->isVisible(), view.width() < client.width());

    const QList<QWidget*> controls = controlsOf(screen);
    for (const QString& control : mustReach) {
        QWidget* w = screen->findChild<QWidget*>(control);
        QVERIFY2(w && controls.contains(w), qPrintable(control));
    }
    // The last control, the one reaching lowest, is brought wholly into view with the scroll bars;
    // every other control too, or where it is larger than the window, both of its corners.
    QWidget* last = *std::max_element(controls.begin(), controls.end(), [screen](QWidget* a, QWidget* b) {
        return a->mapTo(screen, a->rect().bottomRight()).y() < b->mapTo(screen, b->rect().bottomRight()).y();
    });
    for (QWidget* w : controls) {
        const QRect rect(w->mapTo(screen, QPoint(0, 0)), w->size());
        if (rect.width() <= view.width() && rect.height() <= view.height()) {
            QVERIFY2(scrollInto(frame, rect), qPrintable(w->objectName()));
        } else {
            QVERIFY2(scrollInto(frame, QRect(rect.topLeft(), QSize(1, 1))), qPrintable(w->objectName()));
            QVERIFY2(scrollInto(frame, QRect(rect.bottomRight(), QSize(1, 1))), qPrintable(w->objectName()));
        }
    }
    const QRect lastRect(last->mapTo(screen, QPoint(0, 0)), last->size());
    QVERIFY2(scrollInto(frame, QRect(lastRect.bottomRight(), QSize(1, 1))), qPrintable(last->objectName()));
    if (lastRect.width() <= view.width() && lastRect.height() <= view.height())
        QVERIFY2(scrollInto(frame, lastRect), qPrintable(last->objectName()));
}

void TestScreenSize::clientSizeOrLargerUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("maximised"); // else the window at its normal size
    for (const char* name : {"FCFI0101", "FCFI0301", "FCFI0302"}) {
        QTest::newRow(QByteArray(name) + ", normal size") << QString::fromLatin1(name) << false;
        QTest::newRow(QByteArray(name) + ", maximised") << QString::fromLatin1(name) << true;
    }
}

void TestScreenSize::clientSizeOrLargerUnchanged()
{
    QFETCH(QString, name);
    QFETCH(bool, maximised);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    ScreenForm* screen = f.open<ScreenForm>(name);
    QVERIFY(screen);
    if (!maximised)
        screen->SubWindow()->showNormal();
    QCoreApplication::processEvents();
    QScrollArea* frame = screen->Frame();
    QVERIFY(frame);
    const QSize view = frame->viewport()->size();
    if (maximised)
        QVERIFY(view.width() > ScreenForm::ClientSize().width() &&
                view.height() > ScreenForm::ClientSize().height());
    else
        QCOMPARE(view, ScreenForm::ClientSize());
    // The screen fills its window, as it did before it could scroll.
    QCOMPARE(screen->size(), view);
    QVERIFY(!frame->horizontalScrollBar()->isVisible());
    QVERIFY(!frame->verticalScrollBar()->isVisible());
    if (auto* users = qobject_cast<FCFI0301*>(screen)) {
        // The user register's grid follows the window: 45-twip margins, the grid 180 twips
        // narrower and 990 lower than its panel.
        const int w = screen->width();
        const int h = screen->height();
        QCOMPARE(users->SSPanel2()->geometry(), QRect(3, 3, w - 6, h - 6));
        QCOMPARE(users->SS()->size(), QSize(w - 18, h - 72));
    }
}

// Every shown heading is drawn whole: a heading wider than its column ("퇴사여부" over four units)
// breaks into two lines that each fit the column, the heading row holds them, and the column
// widths stay as registered.
void TestScreenSize::userRegisterHeadingsWhole()
{
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    auto* screen = f.open<FCFI0301>(QStringLiteral("FCFI0301"));
    QVERIFY(screen);
    QCoreApplication::processEvents();
    sSpread* ss = screen->SS();
    QHeaderView* header = ss->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    const QList<int> widths = {20, 20, 12, 8, 20, 9, 9, 15, 9, 9, 4, 9, 9, 4, 9, 4, 4};
    const QStringList wrapped = QStringList{u8("퇴사여부"), u8("수정권한"), u8("베트남어")};
    int lines = 1;
    for (long c = 1; c <= ss->MaxCols(); ++c) {
        if (header->isSectionHidden(int(c - 1)))
            continue;
        QCOMPARE(ss->columnWidth(int(c - 1)), int(widths.at(int(c - 1)) * SpreadBase::ColWidthUnitPx));
        const QString heading = ss->GetText(c, 0);
        const QStringList drawn = ss->HeadingLines(c);
        QCOMPARE(drawn.join(QString()).remove(QLatin1Char(' ')), QString(heading).remove(QLatin1Char(' ')));
        QVERIFY2(drawn.size() == (wrapped.contains(heading) ? 2 : 1),
                 qPrintable(heading + QLatin1Char('/') + drawn.join(QLatin1Char('|'))));
        // Each line inside its column, with at least a pixel to spare on each side.
        for (const QString& line : drawn)
            QVERIFY2(metrics.horizontalAdvance(line) <= ss->columnWidth(int(c - 1)) - 2, qPrintable(line));
        lines = std::max(lines, int(drawn.size()));
    }
    QCOMPARE(lines, 2);
    QVERIFY(header->height() >= lines * metrics.lineSpacing());
}

QTEST_MAIN(TestScreenSize)
#include "tst_screensize.moc"
