// The command toolbar: buttons 0 to 10, one per screen command. A pressed enabled button raises
// ButtonClick with its index.
#pragma once

#include <QToolBar>

#include <array>

class QAction;

class xToolbar : public QToolBar
{
    Q_OBJECT

public:
    static constexpr int ButtonCount = 11;

    explicit xToolbar(QWidget* parent = nullptr);

    // Index 0..10; any other index raises RuntimeError.
    bool BtnEnabled(int index) const;
    void SetBtnEnabled(int index, bool enabled);

    // The button's action, for tests and for the key tool tips.
    QAction* Button(int index) const;

    // Presses button index as the user would (nothing happens when it is disabled).
    void Press(int index);

signals:
    // Event 9: an enabled button was pressed.
    void ButtonClick(int index);

private:
    std::array<QAction*, ButtonCount> m_buttons{};
};
