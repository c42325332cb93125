#pragma once

#include <QString>

// How a number cell reads on screen: the cell's number format (Excel's format code language)
// applied to its value, the same for .xls and .xlsx. Dates and times are day numbers with the
// time as the fraction; percentages, fixed decimals, thousands separators, scientific notation
// and quoted literals are rendered; colours, fill and locale tags are dropped. A format this
// reader does not understand shows the number as in the General format.
namespace spreadsheet {

// The format code of a built-in format number of the Chinese (PRC) edition of the spreadsheet
// programs ("0.00%" for 10, "yyyy/m/d" for 14, …); "General" for an unknown one.
QString BuiltinFormatCode(int id);

// The text shown for value under the format code. date1904: the workbook counts days from
// 1904-01-01 instead of 1899-12-31.
QString FormatNumber(double value, const QString &formatCode, bool date1904 = false);

// Decodes the "_xHHHH_" escapes of Office Open XML strings ("_x000D_" is a carriage return,
// "_x005F_" a literal underscore, so "_x005F_x000D_" reads "_x000D_").
QString DecodeXmlEscapes(const QString &text);

}  // namespace spreadsheet
