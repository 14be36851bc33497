// Undo and redo: the records of one group replayed through the text store's own operations.
#include "controls/editor/ParaList.h"

#include <algorithm>

namespace controls {

namespace {

// Sets a flag for the lifetime of the object.
class TReplaying {
 public:
  explicit TReplaying(bool& flag) : flag_(flag) { flag_ = true; }
  ~TReplaying() { flag_ = false; }
  TReplaying(const TReplaying&) = delete;
  TReplaying& operator=(const TReplaying&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void TOvcParaList::Undo(TParaListEditor* editor, int& para, int& pos)
{
  TOvcUndoBuffer& buffer = *undoBuffer_;
  if (buffer.UndoCount() == 0)
    return;
  // The flag stays set for the whole replay and is cleared by the destructor on every way out of
  // Undo, including an exception thrown by a replayed operation.
  TReplaying replaying(inUndoRedo_);
  // Records are popped until the newest one left belongs to another group; UndoGroupId gives -1
  // once the history is empty, which matches no group and also ends the loop.
  const int group = buffer.UndoGroupId();
  bool modifiedBefore = modified_;
  do {
    const TUndoStep step = buffer.PopUndo();
    // Each pop overwrites this, so it ends as the flag of the group's oldest record, which is the
    // state before the group's first change.
    modifiedBefore = step.Record.Modified;
    // In a do-while, continue jumps to the group test, so a line-end record is replayed without
    // moving the caret and the loop still stops at the group border; Data[0] is the end before the
    // change.
    if (step.Record.Type == utParaEnd) {  // the caret stays where the text changed
      ChangeEnd(step.Record.Para, TParaEnd(step.Data[0]));
      continue;
    }
    para = step.Record.Para;
    pos = step.Record.Pos;
    switch (step.Record.Type) {
      case utInsertText:
        DeleteText(editor, para, pos, step.Record.DataLen);
        break;
      case utDeleteText:
        InsertText(editor, para, pos, step.Data);
        break;
      case utReplaceText:
        // Removes as many characters as the replacement put in and puts the replaced text back.
        ReplaceText(editor, para, pos, int(TUndoNode::ReplacingText(step.Data).size()),
                    TUndoNode::ReplacedText(step.Data));
        break;
      case utInsertParaBefore:
        // The paragraph is parked under the record's handle so that redo can link it again; the
        // only remaining paragraph is never unlinked.
        if (GetNode(para) && ParaCount() > 1)
          buffer.StorePara(step.Handle, Unlink(editor, para));
        break;
      case utInsertParaAfter:
        if (GetNode(para + 1))
          buffer.StorePara(step.Handle, Unlink(editor, para + 1));
        break;
      case utDeletePara:
        if (auto node = buffer.TakePara(step.Handle))
          Link(editor, std::min(para, ParaCount() + 1) - 1, std::move(node));
        break;
      case utPosition:
      case utParaEnd:
        break;
    }
  } while (buffer.UndoGroupId() == group);
  // Restores the modified flag from before the undone group.
  modified_ = modifiedBefore;
}

void TOvcParaList::Redo(TParaListEditor* editor, int& para, int& pos)
{
  TOvcUndoBuffer& buffer = *undoBuffer_;
  if (buffer.RedoCount() == 0)
    return;
  TReplaying replaying(inUndoRedo_);
  const int group = buffer.RedoGroupId();
  do {
    // The record takes the current modified flag, so a later undo of this step restores the state
    // from before the redo.
    const TUndoStep step = buffer.PopRedo(modified_);
    if (step.Record.Type == utParaEnd) {
      // Data[1] is the end after the change.
      ChangeEnd(step.Record.Para, TParaEnd(step.Data[1]));
      continue;
    }
    para = step.Record.Para;
    pos = step.Record.Pos;
    switch (step.Record.Type) {
      case utInsertText:
        InsertText(editor, para, pos, step.Data);
        // The caret goes after the text put back.
        pos += step.Record.DataLen;
        break;
      case utDeleteText:
        DeleteText(editor, para, pos, step.Record.DataLen);
        break;
      case utReplaceText:
        ReplaceText(editor, para, pos, int(TUndoNode::ReplacedText(step.Data).size()),
                    TUndoNode::ReplacingText(step.Data));
        pos += int(TUndoNode::ReplacingText(step.Data).size());
        break;
      case utInsertParaBefore:
        if (auto node = buffer.TakePara(step.Handle))
          Link(editor, std::min(para, ParaCount() + 1) - 1, std::move(node));
        // The caret goes to position 1 of the paragraph after para.
        ++para;
        pos = 1;
        break;
      case utInsertParaAfter:
        if (auto node = buffer.TakePara(step.Handle))
          Link(editor, std::min(para, ParaCount()), std::move(node));
        ++para;
        pos = 1;
        break;
      case utDeletePara:
        // Deletes the paragraph again and parks it under the handle; the last paragraph is kept.
        if (GetNode(para) && ParaCount() > 1)
          buffer.StorePara(step.Handle, Unlink(editor, para));
        break;
      case utPosition:
      case utParaEnd:
        break;
    }
  } while (buffer.RedoGroupId() == group);
}

}  // namespace controls
