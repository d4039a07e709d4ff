// SSGraphEditor: the chart settings editor behind the chart window's hidden button. A small
// dialog over what the chart offers: its title line, the 3D view and its depth, the value marks
// and the bottom axis's label angle. OK applies the settings to the chart; Cancel leaves it.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class SSGraphChart;

class SSGraphEditor : public QDialog
{
    Q_OBJECT

public:
    SSGraphEditor(SSGraphChart& chart, QWidget* parent = nullptr);

    QLineEdit* TxtTitle() const { return m_title; }
    QCheckBox* Chk3D() const { return m_view3D; }
    QSpinBox* SpnAspect() const { return m_aspect; }
    QCheckBox* ChkMarks() const { return m_marks; }
    QSpinBox* SpnAngle() const { return m_angle; }

    void accept() override;

private:
    SSGraphChart& m_chart;
    QLineEdit* m_title = nullptr;
    QCheckBox* m_view3D = nullptr;
    QSpinBox* m_aspect = nullptr;
    QCheckBox* m_marks = nullptr;
    QSpinBox* m_angle = nullptr;
};
