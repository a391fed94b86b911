/*
 * Switches on the layout cache of the paragraphs each change touches, for the document the box
 * holds at the call.
 */
#include "ui/MemoLayouts.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void KeepShapedText(QPlainTextEdit& memo) {
  QTextDocument* document = memo.document();
  QObject::connect(
      document, &QTextDocument::contentsChange, &memo, [document](int position, int, int added) {
        // Even when nothing was added, the paragraph at `position` is visited.
        for (QTextBlock block = document->findBlock(position);
             block.isValid() && block.position() <= position + added; block = block.next()) {
          block.layout()->setCacheEnabled(true);
        }
      });
}
