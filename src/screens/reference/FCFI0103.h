// FCFI0103, 프로그램정보: the programs registered under a business category (Tcfprg), a
// category header over a grid of its programs. The behaviour is HeaderDetailScreen's; this file
// gives the screen's own data.
#pragma once

#include "screens/reference/HeaderDetailScreen.h"

class FCFI0103 : public HeaderDetailScreen
{
    Q_OBJECT

public:
    explicit FCFI0103(QWidget* parent = nullptr);

    // The screen's table, columns, layout and differences.
    static const HeaderDetailDef& Def();
};
