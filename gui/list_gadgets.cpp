// Tables, progress bars and check boxes: the gadgets of windows that show the result
// of a long piece of work while it runs.
#include <QCheckBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "gui/event.h"
#include "gui/native.h"
#include "gui/qt_text.h"
#include "gui/widgets.h"

namespace strohvik {
namespace {

// Any gadget whose outer widget is not a table, including one whose widget is gone, throws
// logic_error naming the gadget. A table call on the wrong gadget therefore fails loudly.
QTableWidget& TableOf(const TGadget& gadget) {
  auto* table = qobject_cast<QTableWidget*>(gadget.GetNative().widget);
  if (table == nullptr) throw std::logic_error("not a table: " + gadget.Name());
  return *table;
}

QProgressBar& ProgressBarOf(const TGadget& gadget) {
  auto* bar = qobject_cast<QProgressBar*>(gadget.GetNative().widget);
  if (bar == nullptr) throw std::logic_error("not a progress bar: " + gadget.Name());
  return *bar;
}

QCheckBox& CheckBoxOf(const TGadget& gadget) {
  auto* box = qobject_cast<QCheckBox*>(gadget.GetNative().widget);
  if (box == nullptr) throw std::logic_error("not a check box: " + gadget.Name());
  return *box;
}

// A row is known by the order it was added in, kept in its first cell.
int KeyOf(const QTableWidget& table, int row) {
  // A negative row, or a row with no first cell, gives -1. Otherwise the result is the key AddRows
  // stored, which moves with the row when sorting reorders it.
  const QTableWidgetItem* item = row >= 0 ? table.item(row, 0) : nullptr;
  return item != nullptr ? item->data(Qt::UserRole).toInt() : -1;
}

int SelectedKey(const QTableWidget& table) {
  // Selection is one whole row, so the row of any selected cell is the selected row; an empty
  // selection gives -1.
  const QList<QTableWidgetItem*> selected = table.selectedItems();
  return selected.isEmpty() ? -1 : KeyOf(table, selected.front()->row());
}

void Place(TGadget& gadget, QWidget* widget, const TRect& shape) {
  // These gadgets have no inner area, so the same widget serves as outer widget and client;
  // SetShape then places it.
  gadget.GetNative().widget = gadget.GetNative().client = widget;
  gadget.SetShape(shape);
}

QWidget* ParentClient(TGadget& gadget) {
  return gadget.Parent() != nullptr ? gadget.Parent()->GetNative().client.data() : nullptr;
}

}  // namespace

void BuildTable(TGadget& gadget, const std::string&, const TRect& shape) {
  auto* table = new QTableWidget(ParentClient(gadget));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->hide();
  table->setWordWrap(false);
  // Clicking a heading sorts. The events report keys, not shown positions, so a handler still
  // finds its row after a sort.
  table->setSortingEnabled(true);
  // Activation reports the key of the activated row.
  QObject::connect(table, &QTableWidget::cellActivated, table,
                   [&gadget, table](int row) { EmitFrom(gadget, kEventGadgetAction, KeyOf(*table, row)); });
  QObject::connect(table, &QTableWidget::itemSelectionChanged, table,
                   [&gadget, table] { EmitFrom(gadget, kEventGadgetSelect, SelectedKey(*table)); });
  Place(gadget, table, shape);
}

void BuildProgressBar(TGadget& gadget, const std::string&, const TRect& shape) {
  auto* bar = new QProgressBar(ParentClient(gadget));
  // A range of 0 to 0 shows a busy bar until SetProgress gives a total; then the text reads, for
  // example, "3 von 10".
  bar->setFormat(FromUtf8("%v von %m"));
  bar->setAlignment(Qt::AlignCenter);
  bar->setRange(0, 0);
  bar->setValue(0);
  Place(gadget, bar, shape);
}

void BuildCheckBox(TGadget& gadget, const std::string& text, const TRect& shape) {
  auto* box = new QCheckBox(FromUtf8(text), ParentClient(gadget));
  box->setWindowTitle(FromUtf8(text));
  // Only a user's click emits clicked; SetChecked blocks signals as well.
  QObject::connect(box, &QCheckBox::clicked, box, [&gadget] { EmitFrom(gadget, kEventGadgetAction, 0); });
  Place(gadget, box, shape);
}

void TGadget::SetColumns(const std::vector<TColumn>& columns) {
  QTableWidget& table = TableOf(*this);
  // Columns beyond the new count are dropped.
  table.setColumnCount(static_cast<int>(columns.size()));
  QHeaderView& header = *table.horizontalHeader();
  for (int index = 0; index < table.columnCount(); ++index) {
    const TColumn& column = columns[static_cast<size_t>(index)];
    table.setHorizontalHeaderItem(index, new QTableWidgetItem(FromUtf8(column.heading)));
    // A width of 0 or less makes the column stretch to share the leftover width.
    if (column.width > 0) table.setColumnWidth(index, column.width);
    else header.setSectionResizeMode(index, QHeaderView::Stretch);
  }
}

void TGadget::AddRows(const std::vector<std::vector<std::string>>& rows) {
  QTableWidget& table = TableOf(*this);
  // A sorted table would move a row while its cells are set, and sort again for every
  // row: thousands of rows would hold the event loop for seconds. Filled unsorted, the
  // table sorts once.
  table.setSortingEnabled(false);
  // Repainting is held off as well, so the table is drawn once instead of once per row.
  table.setUpdatesEnabled(false);
  // New rows go after the existing ones, and their keys continue the count. Example: with 5 rows
  // and 3 added, the new keys are 5, 6 and 7.
  const int first = table.rowCount();
  table.setRowCount(first + static_cast<int>(rows.size()));
  for (size_t index = 0; index < rows.size(); ++index) {
    const int row = first + static_cast<int>(index);
    for (size_t column = 0; column < rows[index].size(); ++column) {
      auto* item = new QTableWidgetItem(FromUtf8(rows[index][column]));
      // The tooltip repeats the text so that a cell cut off by a narrow column can be read in
      // full.
      item->setToolTip(item->text());
      // Only the first cell carries the key. A row given no cells has none, and KeyOf returns -1
      // for it.
      if (column == 0) item->setData(Qt::UserRole, row);
      table.setItem(row, static_cast<int>(column), item);
    }
  }
  // Sorting is switched on again, which sorts once by the current sort column.
  table.setSortingEnabled(true);
  table.setUpdatesEnabled(true);
}

// After this, the next AddRows starts its keys at 0 again.
void TGadget::ClearRows() { TableOf(*this).setRowCount(0); }

int TGadget::RowCount() const { return TableOf(*this).rowCount(); }

std::string TGadget::CellText(int row, int column) const {
  const QTableWidgetItem* item = TableOf(*this).item(row, column);
  return item != nullptr ? ToUtf8(item->text()) : "";
}

int TGadget::RowKey(int row) const { return KeyOf(TableOf(*this), row); }

int TGadget::SelectedRowKey() const { return SelectedKey(TableOf(*this)); }

void TGadget::SetProgress(int done, int total) {
  QProgressBar& bar = ProgressBarOf(*this);
  // The range is set only when the total changes. A total of 0 puts the bar back into its busy
  // display.
  if (bar.maximum() != total) bar.setRange(0, total);
  bar.setValue(done);
}

void TGadget::SetChecked(bool checked) {
  QCheckBox& box = CheckBoxOf(*this);
  // The blocker stays until the end of the method, so the program's own change emits no signal.
  const QSignalBlocker quiet(&box);
  box.setChecked(checked);
}

bool TGadget::Checked() const { return CheckBoxOf(*this).isChecked(); }

}  // namespace strohvik
