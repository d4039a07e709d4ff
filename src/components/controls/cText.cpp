#include "components/controls/cText.h"

#include "components/controls/AccessibleName.h"
#include "components/controls/InputText.h"
#include "components/controls/VbColor.h"
#include "components/controls/VbKeys.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

cText::cText(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setFont(QFont(QStringLiteral("굴림체"), 9));
    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("…"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setVisible(false);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button, 0);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    m_edit->installEventFilter(this);
    inputtext::sbInput_Guard(m_edit);

    connect(m_edit, &QLineEdit::textEdited, this, [this]() { m_userChanged = true; });
    // Named for the screen reader by its control name unless a caption label names it.
    accessiblename::sbFollowControlName(this, m_edit);
    connect(m_button, &QToolButton::clicked, this, [this]() { emit LookupPressed(); });
    applyPalette();
}

QString cText::Text() const
{
    return m_edit->text();
}

void cText::setText(const QString& text)
{
    m_edit->setText(text);
}

void cText::setBackColor(long vbColour)
{
    m_backColor = vbColour;
    applyPalette();
}

void cText::setForeColor(long vbColour)
{
    m_foreColor = vbColour;
    applyPalette();
}

int cText::MaxLength() const
{
    // 32767 is QLineEdit's default limit and stands for "no limit" here: setMaxLength(0) stores
    // 32767, which reads back as 0.
    return m_edit->maxLength() == 32767 ? 0 : m_edit->maxLength();
}

void cText::setMaxLength(int length)
{
    m_edit->setMaxLength(length > 0 ? length : 32767);
}

void cText::setIme(int mode)
{
    m_ime = mode;
    // 8 = English: prefer Latin input; 1 and 10 leave the input method on.
    m_edit->setInputMethodHints(mode == 8 ? Qt::ImhPreferLatin : Qt::ImhNone);
}

void cText::setisdicbtn(bool on)
{
    m_isdicbtn = on;
    m_button->setVisible(on);
}

void cText::setBorderStyle(int style)
{
    m_borderStyle = style;
    m_edit->setFrame(style != 0);
}

bool cText::Locked() const
{
    return m_edit->isReadOnly();
}

void cText::setLocked(bool on)
{
    m_edit->setReadOnly(on);
}

void cText::SetFocus()
{
    m_edit->setFocus(Qt::OtherFocusReason);
}

void cText::commitIfChanged()
{
    if (!m_userChanged)
        return;
    // Cleared before the signal, so a handler that moves the focus away, and so causes a FocusOut,
    // does not raise a second commit for the same change.
    m_userChanged = false;
    emit TextCommitted();
}

bool cText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            int code = vbkeys::keyCodeOf(key);
            if (code != 0) {
                // The handler gets code by reference; setting it to 0 keeps the key from the edit
                // and, for Enter, also holds back the commit below.
                emit KeyDown(code, vbkeys::shiftOf(key));
                if (code == 0)
                    return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                commitIfChanged();
        } else if (event->type() == QEvent::FocusOut) {
            commitIfChanged();
            emit FocusLeft();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void cText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyPalette();
}

void cText::applyPalette()
{
    QPalette p = m_edit->palette();
    // Setting a role without a colour group covers the disabled group too, so a disabled box keeps
    // the given colours.
    p.setColor(QPalette::Base, vb::toQColor(m_backColor));
    p.setColor(QPalette::Text, vb::toQColor(m_foreColor));
    m_edit->setPalette(p);
}
