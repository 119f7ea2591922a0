#include "design/Rows.h"

#include <utility>

#include "design/KindLabels.h"
#include "platform/Translation.h"
#include "rf/Element.h"

RowText PlainRow(std::string text) { return {RowText::Shape::kPlain, 0, std::move(text), {}}; }

RowText KindNameRow(std::int16_t kind) { return {RowText::Shape::kKindName, kind, {}, {}}; }

RowText ElementRow(std::int16_t kind, std::string value) {
  return {RowText::Shape::kElement, kind, std::move(value), {}};
}

RowText LineRow(std::string lineZ0, std::string value) {
  return {RowText::Shape::kLine, kTransmissionLine, std::move(value), std::move(lineZ0)};
}

std::string ShownRow(const RowText& row) {
  switch (row.shape) {
    case RowText::Shape::kKindName:
      return " " + ShownKindLabel(row.kind);
    case RowText::Shape::kElement:
      return " " + ShownKindLabel(row.kind) + " " + row.text + " " + KindUnit(row.kind);
    case RowText::Shape::kLine:
      return FillPlaces(Translated("Vorlek", "%1 ohm lijn.  Lengte %2 lambda"), {row.lineZ0, row.text});
    case RowText::Shape::kPlain:
      break;
  }
  return row.text;
}
