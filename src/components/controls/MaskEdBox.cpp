#include "components/controls/MaskEdBox.h"

#include "components/controls/AccessibleName.h"
#include "components/controls/InputText.h"
#include "components/controls/MaskFormat.h"
#include "components/controls/VbColor.h"
#include "components/controls/VbKeys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

MaskEdBox::MaskEdBox(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new QLineEdit(this);
    m_edit->setFont(QFont(QStringLiteral("굴림체"), 9));
    m_edit->setMaxLength(m_maxLength);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    m_edit->installEventFilter(this);
    inputtext::sbInput_Guard(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this]() { emit Change(); });
    accessiblename::sbFollowControlName(this, m_edit);
}

void MaskEdBox::setMask(const QString& mask)
{
    if (mask == m_mask)
        return;
    // Read before m_mask changes, because Text() chooses its source by m_mask.
    const QString shown = Text();
    m_mask = mask;
    if (mask.isEmpty()) {
        // The input mask goes first: while one is set, QLineEdit takes its length from the mask
        // and not from setMaxLength.
        m_edit->setInputMask(QString());
        m_edit->setMaxLength(m_maxLength);
        m_edit->setText(shown);
        return;
    }
    m_edit->setInputMask(maskformat::toQtInputMask(mask, m_prompt));
    m_edit->setText(maskformat::pour(mask, shown, m_prompt));
}

QString MaskEdBox::Text() const
{
    if (m_mask.isEmpty())
        return m_edit->text();
    // The line edit shows the prompt at every free position and the literals in place.
    return m_edit->displayText();
}

void MaskEdBox::setText(const QString& text)
{
    if (m_mask.isEmpty()) {
        m_edit->setText(text);
        return;
    }
    m_edit->setText(maskformat::pour(m_mask, text, m_prompt));
}

QString MaskEdBox::ClipText() const
{
    if (m_mask.isEmpty())
        return m_edit->text();
    return maskformat::clip(m_mask, Text(), m_prompt);
}

void MaskEdBox::setMaxLength(int length)
{
    // Zero or a negative length means 32767, the default limit of QLineEdit. The value is kept
    // even under a mask and takes effect when the mask is removed.
    m_maxLength = length > 0 ? length : 32767;
    if (m_mask.isEmpty())
        m_edit->setMaxLength(m_maxLength);
}

void MaskEdBox::setPromptChar(QChar prompt)
{
    // Taken while the old prompt still applies. After the change the old prompt characters are
    // ordinary text to pour, which can be accepted by a placeholder for any character.
    const QString shown = Text();
    m_prompt = prompt;
    if (!m_mask.isEmpty()) {
        m_edit->setInputMask(maskformat::toQtInputMask(m_mask, m_prompt));
        m_edit->setText(maskformat::pour(m_mask, shown, m_prompt));
    }
}

void MaskEdBox::setBackColor(long vbColour)
{
    m_backColor = vbColour;
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Base, vb::toQColor(vbColour));
    m_edit->setPalette(p);
}

void MaskEdBox::SetFocus()
{
    m_edit->setFocus(Qt::OtherFocusReason);
}

// Handlers get the codes by reference, but just the value 0 is acted on: it stops the key before
// the line edit sees it. A swallowed KeyDown also suppresses KeyPress.
bool MaskEdBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = vbkeys::keyCodeOf(key);
        if (code != 0) {
            emit KeyDown(code, vbkeys::shiftOf(key));
            if (code == 0)
                return true;
        }
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            int ascii = int(text.at(0).unicode());
            emit KeyPress(ascii);
            if (ascii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
