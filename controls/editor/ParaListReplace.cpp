// Replacing the whole text as one undo step: every paragraph goes into the undo history by handle,
// so that the step costs a record header per paragraph whatever the paragraphs hold.
#include "controls/editor/ParaList.h"

namespace controls {

namespace {

constexpr std::int64_t kParaRecordSize = TUndoNode::HeaderSize + TUndoNode::HandleSize;

}  // namespace

bool TOvcParaList::CanUndoReplacing(std::size_t paras) const
{
  // The old paragraphs and the new ones.
  return undoBuffer_->CanHoldGroup((std::int64_t(ParaCount()) + std::int64_t(paras)) * kParaRecordSize);
}

int TOvcParaList::ReplaceParas(TParaListEditor* editor, const std::vector<TEndedPara>& paras, bool trimBlanks,
                               std::uint32_t& step)
{
  step = 0;
  if (paras.empty())
    return ecOK;
  std::int64_t bytes = 0;
  for (const TEndedPara& para : paras)
    bytes += std::int64_t(para.Text.size()) + 2;
  // An empty last paragraph is not counted against the limit, as in CheckLimits.
  const std::size_t counted = paras.size() - (paras.back().Text.empty() ? 1 : 0);
  if (paraLimit_ != MaxLimit && std::int64_t(counted) > paraLimit_)
    return ecTooManyParas;
  if (bytes > byteLimit_)
    return ecBufferTooBig;
  for (const TEndedPara& para : paras)
    if (std::int64_t(para.Text.size()) > paraLengthLimit_)
      return ecParaTooLong;
  const bool held = CanUndoReplacing(paras.size());
  {
    TUndoGroup group(*undoBuffer_);
    // The new last paragraph ends the text; the old ones go from the last to the first, each erased
    // next to the end of the list; the others come before the new last one.
    const int old = ParaCount();
    std::unique_ptr<TParaNode> last = LoadedNode(paras.back().Text, trimBlanks);
    last->SetEnd(paras.back().End);
    undoBuffer_->AddParaRecord(utInsertParaAfter, modified_, old, 1, nullptr);
    Link(editor, old, std::move(last));
    for (int para = old; para >= 1; --para)
      DeletePara(editor, para);
    if (held)
      step = undoBuffer_->NewestHandle();
    for (std::size_t i = 0; i + 1 < paras.size(); ++i) {
      std::unique_ptr<TParaNode> node = LoadedNode(paras[i].Text, trimBlanks);
      node->SetEnd(paras[i].End);
      const int para = ParaCount();
      undoBuffer_->AddParaRecord(utInsertParaBefore, modified_, para, 1, nullptr);
      Link(editor, para - 1, std::move(node));
    }
  }
  if (!held)
    undoBuffer_->Clear();
  return ecOK;
}

TOvcParaList::TReplacedState TOvcParaList::ReplacedState(std::uint32_t step) const
{
  const TParaHandles& handles = undoBuffer_->Handles();
  if (step == 0 || !handles.Contains(step))
    return TReplacedState::Gone;
  // The step's record owns the old text's first paragraph while the step is done.
  return handles.Owns(step) ? TReplacedState::Done : TReplacedState::Undone;
}

}  // namespace controls
