// cText: the maker's text box (YBOcx.cText): a line edit with an optional look-up button.
// Its default property is its text.
//
// Events as signals (the maker's event numbers):
//    1 TextCommitted()   the user has finished with the box after changing its text: Enter, or
//                        the focus leaving the box, whichever comes first after the change (once
//                        per change; setText from code is no change)
//    9 FocusLeft()       the focus left the box (after TextCommitted when both apply)
//   12 KeyDown(keyCode&, shift)  key down in the box, VB key codes (vbkeys::); setting keyCode
//                        to 0 swallows the key
//   19 LookupPressed()   the look-up button was pressed
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class cText : public QWidget
{
    Q_OBJECT

public:
    explicit cText(QWidget* parent = nullptr);

    QString Text() const;
    void setText(const QString& text);

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool on) { QWidget::setEnabled(on); }
    long BackColor() const { return m_backColor; }
    void setBackColor(long vbColour);
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long vbColour);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    int MaxLength() const; // 0 = no limit
    void setMaxLength(int length);
    // Input mode: 1 on, 8 English, 10 Hangul. Only a hint to the input method here.
    int Ime() const { return m_ime; }
    void setIme(int mode);
    // Shows the look-up button.
    bool isdicbtn() const { return m_isdicbtn; }
    void setisdicbtn(bool on);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style); // 0 none, 1 single
    bool Locked() const;
    void setLocked(bool on);

    // Gives the box the focus (its edit field).
    void SetFocus();
    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* lookupButton() const { return m_button; }

signals:
    void TextCommitted();                  // 1
    void FocusLeft();                      // 9
    void KeyDown(int& keyCode, int shift); // 12
    void LookupPressed();                  // 19

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void commitIfChanged();
    void applyPalette();

    QLineEdit* m_edit = nullptr;
    QToolButton* m_button = nullptr;
    QString m_tag;
    long m_backColor = 0x00FFFFFF;
    long m_foreColor = 0x00000000;
    int m_ime = 1;
    bool m_isdicbtn = false;
    int m_borderStyle = 1;
    bool m_userChanged = false;
};
