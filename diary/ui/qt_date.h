#pragma once
// TDateTime's day at the edge of Qt's date pickers.

#include <QDate>
#include <cmath>

#include "platform/text/date_time.h"

inline QDate ToQDate(TDateTime dt) {
  return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(dt)));
}

inline TDateTime FromQDate(const QDate& date) {
  return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(date));
}
