#include "components/codehelp/CodeSearchDialog.h"

#include "components/db/DbConnection.h"
#include "components/db/clsRecord.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace codehelp {

Qt::Alignment fnAlignmentOf(const QString& letter)
{
    // Case and surrounding blanks do not count: " r " aligns right.
    const QString l = letter.trimmed().toUpper();
    if (l == QLatin1String("L"))
        return Qt::AlignLeft;
    if (l == QLatin1String("R"))
        return Qt::AlignRight;
    return Qt::AlignHCenter;
}

bool fnListRows(DbConnection* connection, const QString& sql, int columnCount, std::vector<QStringList>& rows,
                QString& error)
{
    rows.clear();
    if (!connection) {
        error = DbConnection::NotConnectedText();
        return false;
    }
    clsRecord record(connection);
    if (!record.OpenResult(sql, 1, 3)) {
        error = record.LastError();
        if (error.isEmpty())
            error = QStringLiteral("목록을 읽지 못했습니다.");
        return false;
    }
    while (!record.Eof()) {
        QStringList row;
        for (int c = 0; c < columnCount; ++c)
            row << record.GData(c);
        rows.push_back(std::move(row));
        record.MoveNext();
    }
    record.MClose();
    return true;
}

// Builds and connects the widgets but runs no query; the table stays empty until the first
// listing.
CodeSearchDialog::CodeSearchDialog(const QString& caption, std::vector<ListColumn> columns, Lister lister,
                                   QWidget* parent)
    : QDialog(parent), m_columns(std::move(columns)), m_lister(std::move(lister))
{
    setWindowTitle(caption);
    setObjectName(QStringLiteral("CodeSearchDialog"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);

    auto* searchLabel = new QLabel(QStringLiteral("찾을 내용(&F)"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("TxtSearch"));
    m_search->setAccessibleName(QStringLiteral("찾을 내용"));
    searchLabel->setBuddy(m_search);
    // Keys go to the focused child before the dialog, so the box and the list are both watched
    // through eventFilter.
    m_search->installEventFilter(this);
    layout->addWidget(searchLabel);
    layout->addWidget(m_search);

    m_list = new QTableWidget(this);
    m_list->setObjectName(QStringLiteral("LstCode"));
    m_list->setAccessibleName(QStringLiteral("LstCode"));
    m_list->setColumnCount(int(m_columns.size()));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->setVisible(false);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->installEventFilter(this);
    QStringList headings;
    for (const ListColumn& c : m_columns)
        headings << c.heading;
    m_list->setHorizontalHeaderLabels(headings);
    // Widths come in characters of the font, as the callers size them for the code and name texts.
    const int charWidth = fontMetrics().averageCharWidth();
    int total = 0;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        // With an average character of 7 pixels, a width of 10 gives 10 * 7 + 12 = 82. A width of
        // 0 or less counts as one character, 19 pixels, so the column stays visible.
        const int w = std::max(1, m_columns[std::size_t(i)].width) * charWidth + 12;
        m_list->setColumnWidth(i, w);
        total += w;
    }
    layout->addWidget(m_list, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LblStatus"));
    layout->addWidget(m_status);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* choose = buttons->addButton(QStringLiteral("선택"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    choose->setDefault(true);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CodeSearchDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CodeSearchDialog::reject);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ChooseRow(row); });
    // textEdited fires for the user's typing but not for setText, so SetSearchText lists once,
    // through its own call of Relist.
    connect(m_search, &QLineEdit::textEdited, this, [this] { Relist(); });

    resize(std::max(320, total + 40), 420);
}

bool CodeSearchDialog::SetSearchText(const QString& text)
{
    m_search->setText(text);
    return Relist();
}

QString CodeSearchDialog::SearchText() const
{
    return m_search->text();
}

bool CodeSearchDialog::Relist()
{
    m_error.clear();
    std::vector<QStringList> rows;
    // The lister gets the trimmed text while the box keeps what was typed; blanks alone count as
    // no text.
    const QString text = m_search->text().trimmed();
    // Waiting for input is a success without rows: the lister is not called and ErrorText() stays
    // empty.
    if (m_waitForText && text.isEmpty()) {
        fillList(rows);
        m_status->setText(QStringLiteral("찾을 내용을 입력하십시오."));
        return true;
    }
    QString error;
    // The first test guards against an empty std::function, whose call would throw.
    if (!m_lister || !m_lister(text, rows, error)) {
        m_error = error;
        // The old rows go, so nobody can choose a row that belongs to an earlier search text.
        fillList({});
        m_status->setText(error);
        return false;
    }
    fillList(rows);
    m_status->setText(QString::number(rows.size()) + QStringLiteral(" 건"));
    return true;
}

void CodeSearchDialog::fillList(const std::vector<QStringList>& rows)
{
    m_rows = rows;
    m_list->setUpdatesEnabled(false);
    m_list->clearContents();
    m_list->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(m_columns.size()); ++c) {
            // value(c) gives an empty text when a row has fewer values than there are columns.
            auto* item = new QTableWidgetItem(rows[std::size_t(r)].value(c));
            item->setTextAlignment(m_columns[std::size_t(c)].alignment | Qt::AlignVCenter);
            m_list->setItem(r, c, item);
        }
    }
    m_list->setUpdatesEnabled(true);
    // Without the flag no cell is current, so accept does nothing until the user picks a row.
    if (m_firstRowCurrent && !rows.empty())
        m_list->setCurrentCell(0, 0);
    else
        m_list->setCurrentCell(-1, -1);
}

int CodeSearchDialog::RowCount() const
{
    return int(m_rows.size());
}

QString CodeSearchDialog::CellText(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return m_rows[std::size_t(row)].value(column);
}

int CodeSearchDialog::ChooseRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return result();
    // accept takes its row from the table's current cell, so the cell is set first.
    m_list->setCurrentCell(row, 0);
    accept();
    return result();
}

int CodeSearchDialog::Cancel()
{
    reject();
    return result();
}

void CodeSearchDialog::accept()
{
    // Enter with nothing current chooses nothing; the dialog stays open for the user.
    const int row = m_list->currentRow();
    if (row < 0 || row >= int(m_rows.size()))
        return;
    // Stored before the base call, which ends the modal loop and lets the caller read
    // ChosenValues().
    m_chosen = m_rows[std::size_t(row)];
    QDialog::accept();
}

bool CodeSearchDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_search && (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) &&
            !m_rows.empty()) {
            // Arrow down from the search box walks into the list.
            m_list->setFocus();
            // A row that is already current stays so; with the first row preselected, the first
            // arrow down lands on row 0, not on row 1.
            if (m_list->currentRow() < 0)
                m_list->setCurrentCell(0, 0);
            return true;
        }
        if (watched == m_list && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // The key is consumed even when accept refuses, so it does not travel on to the dialog
            // and press the default button as well.
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace codehelp
