// SPDX-License-Identifier: MIT
#pragma once

#include "converter/model/YearLists.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include <vector>

namespace moq {

// A list box of fixed year items with one selectable item. `listClick` comes
// once for every choice the user makes: each mouse press on an item, also on
// the one already selected, and each keyboard move of the selection. Getting
// the focus moves the current row without selecting and is no choice; the
// first Up or Down after it chooses the current row, and Home and End choose
// the first and the last. Once an item is selected, the user cannot clear
// the selection. For a screen reader, an item without text is named 空白,
// the list entered with a choice has the focus on the chosen item, and a
// list with none is described as having none. It is labelled by its
// heading, and read with all its items (YearListAccessible).
class YearList : public QListWidget {
    Q_OBJECT

public:
    YearList(const std::vector<YearListItem>& items, QWidget* parent);

    // Row of the selected item, -1 while none is.
    int listIndex() const;

    // The heading that names the list for a screen reader.
    QLabel* heading() const { return heading_; }
    void setHeading(QLabel* heading);

signals:
    void listClick();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void choose(const QModelIndex& row);
    void tellFocusOn(const QModelIndex& row);
    void handChoiceOn();

    QPointer<QLabel> heading_;
    bool chosen_ = false;        // an item is, as a screen reader was last told
    bool choicePending_ = false; // chosen, handled once the current row has moved
};

} // namespace moq
