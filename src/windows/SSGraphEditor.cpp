/*
 * Builds a form whose fields start from the chart's current values, then copies them back in one
 * pass when the dialog is accepted. The fields are not connected to the chart, so editing them
 * changes nothing before OK. The chart is held by reference and must outlive the dialog.
 */
#include "windows/SSGraphEditor.h"

#include "windows/SSGraphChart.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

SSGraphEditor::SSGraphEditor(SSGraphChart& chart, QWidget* parent) : QDialog(parent), m_chart(chart)
{
    setObjectName(QStringLiteral("SSGraphEditor"));
    setWindowTitle(QStringLiteral("그래프 고급 설정"));
    auto* form = new QFormLayout(this);
    // The buddy and accessible name tie each caption to its field for keyboard and screen reader
    // use.
    const auto row = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        form->addRow(label, field);
    };
    m_title = new QLineEdit(chart.TitleLine(), this);
    row(QStringLiteral("제목"), m_title);
    m_view3D = new QCheckBox(this);
    m_view3D->setChecked(chart.View3D());
    row(QStringLiteral("입체"), m_view3D);
    m_aspect = new QSpinBox(this);
    // The range must precede setValue: a spin box clamps to its current range, and the default
    // maximum of 99 would turn 100 into 99.
    m_aspect->setRange(0, 100);
    m_aspect->setSuffix(QStringLiteral(" %"));
    m_aspect->setValue(chart.Aspect());
    row(QStringLiteral("입체 깊이"), m_aspect);
    m_marks = new QCheckBox(this);
    m_marks->setChecked(chart.MarksVisible());
    row(QStringLiteral("값 표시"), m_marks);
    m_angle = new QSpinBox(this);
    m_angle->setRange(0, 90);
    // The arrows move in steps of 45, but a typed 30 is accepted too.
    m_angle->setSingleStep(45);
    m_angle->setSuffix(QStringLiteral("°"));
    m_angle->setValue(chart.BottomLabelsAngle());
    row(QStringLiteral("X축 글자 각도"), m_angle);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    // accept is virtual, so this connection reaches the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SSGraphEditor::accept()
{
    m_chart.setTitleLine(m_title->text());
    m_chart.setView3D(m_view3D->isChecked());
    m_chart.setAspect(m_aspect->value());
    m_chart.setMarksVisible(m_marks->isChecked());
    m_chart.setBottomLabelsAngle(m_angle->value());
    QDialog::accept();
}
