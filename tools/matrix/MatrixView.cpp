/*
 * Builds the "View matrix" dialog and fills it. ShowMatrix makes the grid one row and one column
 * larger than the matrix for the headings and labels them with 1-based numbers. It writes each
 * 0-based element one place further down and to the right, puts the cursor on the first value and
 * runs the dialog modally.
 */
#include "tools/matrix/MatrixView.h"

#include "tools/matrix/MatLib.h"
#include "tools/matrix/MatrixText.h"

#include "platform/ClipboardText.h"
#include "platform/StringGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tools {

TfrmViewR::TfrmViewR(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("frmViewR"));
  setWindowTitle(QStringLiteral("View matrix"));
  auto* layout = new QVBoxLayout(this);
  sgA = new platform::TStringGrid(this);
  sgA->setObjectName(QStringLiteral("sgA"));
  sgA->SetDefaultColWidth(64);
  sgA->SetWantDialogKeys(false);  // Enter and Escape close the window
  layout->addWidget(sgA, 1);
  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setObjectName(QStringLiteral("btOK"));
  btOK->setAutoDefault(false);
  BindModalButton(btOK, platform::mrOk);
  SetDefaultButton(btOK);
  // OK serves as both the default and the cancel button, so closing by any key ends with the same
  // result.
  SetCancelButton(btOK);
  layout->addWidget(btOK, 0, Qt::AlignRight);
  resize(420, 300);
}

void TfrmViewR::ShowMatrix(const TMatrix& m)
{
  sgA->SetRowCount(m.RowCount() + 1);
  sgA->SetColCount(m.ColCount() + 1);
  for (int i = 1; i <= m.RowCount(); ++i)
    sgA->SetCells(0, i, QStringLiteral("R([%1,J]").arg(i));
  for (int j = 1; j <= m.ColCount(); ++j)
    sgA->SetCells(j, 0, QStringLiteral("R([I,%1]").arg(j));
  // Each element goes in through MatrixValueText, so the values look as they do in the
  // calculator's cells.
  for (int i = 0; i < m.RowCount(); ++i)
    for (int j = 0; j < m.ColCount(); ++j)
      sgA->SetCells(j + 1, i + 1, platform::FromLatin1(MatrixValueText(m.GetElement(i, j))));
  // Column and row 1 select the first value rather than a heading cell.
  sgA->SetCol(1);
  sgA->SetRow(1);
  sgA->setFocus();
  ShowModal();
}

}  // namespace tools
