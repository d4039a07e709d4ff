// FCFI0102, 분류코드정보: the classification codes of a business category (Tcf01), a category
// header over a grid of its codes. The behaviour is HeaderDetailScreen's; this file gives the
// screen's own data.
#pragma once

#include "screens/reference/HeaderDetailScreen.h"

class FCFI0102 : public HeaderDetailScreen
{
    Q_OBJECT

public:
    explicit FCFI0102(QWidget* parent = nullptr);

    // The screen's table, columns, layout and differences.
    static const HeaderDetailDef& Def();
};
