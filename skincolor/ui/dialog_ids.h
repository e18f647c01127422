// Resource and control ids of the color dialog; shared by the resource
// script and the dialog code.
#pragma once

#define IDD_COLOR_DIALOG 100

#define IDC_FORE_RED 106
#define IDC_FORE_GREEN 107
#define IDC_FORE_BLUE 108
#define IDC_BACK_BLUE 109
#define IDC_BACK_GREEN 110
#define IDC_BACK_RED 111
#define IDC_TITLE 118
#define IDC_OK 119
#define IDC_CANCEL 120
