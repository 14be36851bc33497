// Replacing the whole text as one undo step: every paragraph goes into the undo history by handle,
// so that the step costs a record header per paragraph whatever the paragraphs hold.
#include "controls/editor/ParaList.h"

namespace controls {

namespace {

constexpr std::int64_t kParaRecordSize = TUndoNode::HeaderSize + TUndoNode::HandleSize;

}  // namespace

bool TOvcParaList::CanUndoReplacing(std::size_t paras) const
{
  // The old paragraphs, the new ones and the empty one that ends the text.
  return undoBuffer_->CanHoldGroup((std::int64_t(ParaCount()) + std::int64_t(paras) + 1) * kParaRecordSize);
}

int TOvcParaList::ReplaceParas(TParaListEditor* editor, const std::vector<std::string_view>& paras, bool trimBlanks,
                               std::uint32_t& step)
{
  step = 0;
  std::int64_t bytes = 2;
  for (const std::string_view para : paras)
    bytes += std::int64_t(para.size()) + 2;
  if (paraLimit_ != MaxLimit && std::int64_t(paras.size()) > paraLimit_)
    return ecTooManyParas;
  if (bytes > byteLimit_)
    return ecBufferTooBig;
  for (const std::string_view para : paras)
    if (std::int64_t(para.size()) > paraLengthLimit_)
      return ecParaTooLong;
  const bool held = CanUndoReplacing(paras.size());
  {
    TUndoGroup group(*undoBuffer_);
    // A new empty paragraph ends the text; the old ones go from the last to the first, each erased
    // next to the end of the list.
    const int old = ParaCount();
    InsertParaAfter(editor, old, {});
    for (int para = old; para >= 1; --para)
      DeletePara(editor, para);
    if (held)
      step = undoBuffer_->NewestHandle();
    for (const std::string_view text : paras) {
      std::unique_ptr<TParaNode> node = NewNode(text);
      if (trimBlanks)
        node->TrimTrailingBlanks();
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
