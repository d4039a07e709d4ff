// MaskEdBox: the masked edit box of the company screen (in place of MSMask.MaskEdBox).
//
// Mask: # or 9 a digit, ? a letter, A a N an alphanumeric character, & C X x any character,
// \ takes the next character literally; every other character is a literal ("###-###",
// "######-#######"). Unfilled positions show the prompt character "_".
//   Text()      the shown text with literals and prompts ("___-___" empty, "12_-___" partly
//               filled, "123-456" full); without a mask the plain text.
//   ClipText()  the same without the literals, each unfilled position a blank ("      ",
//               "12    ", "123456").
//   setText(t)  with a mask: a text laid out like the mask ("123-456", "12_-___") fills its
//               positions; any other text fills the free positions in order, skipping characters
//               that do not fit; "" empties the box and keeps the mask.
//   setMask("") takes the mask off and keeps the text as shown; setting a mask again pours the
//               plain text into it as setText does (how the binding layer writes a value).
//   MaxLength   applies while no mask is set (with a mask the mask's length rules).
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

class MaskEdBox : public QWidget
{
    Q_OBJECT

public:
    explicit MaskEdBox(QWidget* parent = nullptr);

    QString Mask() const { return m_mask; }
    void setMask(const QString& mask);
    QString Text() const;
    void setText(const QString& text);
    QString ClipText() const;
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    QChar PromptChar() const { return m_prompt; }
    void setPromptChar(QChar prompt);

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool on) { QWidget::setEnabled(on); }
    long BackColor() const { return m_backColor; }
    void setBackColor(long vbColour);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    void SetFocus();
    QLineEdit* lineEdit() const { return m_edit; }

signals:
    void Change();                         // the text changed (user or code)
    void KeyDown(int& keyCode, int shift); // VB key codes; 0 swallows the key
    void KeyPress(int& keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit = nullptr;
    QString m_mask;
    QChar m_prompt = QChar(u'_');
    int m_maxLength = 64;
    long m_backColor = 0x00FFFFFF;
    QString m_tag;
};
