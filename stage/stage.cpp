#include "stage.h"

#include <map>
#include <stdexcept>

#include "stage_table.h"

Stage::Stage(const Clock& clock, const TextMeasurer& measurer)
    : pictures_([&] {
          std::deque<PictureBox> boxes;
          for (std::size_t i = 0; i < kPictureTableSize; ++i) {
              boxes.emplace_back(kPictureTable[i].name, kPictureTable[i].index, changes_);
          }
          return boxes;
      }()),
      labels_([&] {
          std::deque<Label> labels;
          for (std::size_t i = 0; i < kLabelTableSize; ++i) {
              labels.emplace_back(kLabelTable[i].name, changes_, measurer);
          }
          return labels;
      }()),
      timers_([&] {
          std::deque<IntervalTimer> timers;
          for (std::size_t i = 0; i < kTimerTableSize; ++i) {
              const TimerRow& row = kTimerTable[i];
              timers.emplace_back(row.name, row.intervalMs, row.enabled, clock);
          }
          return timers;
      }()),
      TimerWait(timer("TimerWait")),
      Timer2(timer("Timer2")),
      Timer1(timer("Timer1")),
      ImageTra1(picture("ImageTra1")),
      ImageAna1(picture("ImageAna1")),
      ImageSum1(picture("ImageSum1")),
      Image18(picture("Image18")),
      Image2(picture("Image2")),
      Image17(picture("Image17")),
      Image16(picture("Image16")),
      Image15(picture("Image15")),
      Image14(picture("Image14")),
      Image13(picture("Image13")),
      Image12(picture("Image12")),
      Image11(picture("Image11")),
      Image10(picture("Image10")),
      ImageTra2(picture("ImageTra2")),
      ImageTra(picture("ImageTra")),
      ImageAna2(picture("ImageAna2")),
      ImageAna(picture("ImageAna")),
      ImageBill2(picture("ImageBill2")),
      ImageBill(picture("ImageBill")),
      ImageSum2(picture("ImageSum2")),
      ImageSum(picture("ImageSum")),
      Image61(picture("Image61")),
      ImageGo(picture("ImageGo")),
      ImageStep(picture("ImageStep")),
      ImageAutoPlay(picture("ImageAutoPlay")),
      ImageReplay(picture("ImageReplay")),
      ImageBack(picture("ImageBack")),
      ImageNext(picture("ImageNext")),
      ImageEnd(picture("ImageEnd")),
      Label5(label("Label5")),
      Label4(label("Label4")),
      Image6(picture("Image6")),
      LabelExit(label("LabelExit")),
      Label3(label("Label3")),
      Label2(label("Label2")),
      Line1("Line1", changes_),
      LabelTimePlay(label("LabelTimePlay")),
      Image4(picture("Image4")),
      Image3(picture("Image3")),
      Label1(label("Label1")),
      Image1(picture("Image1")) {
    for (int i = 0; i <= 13; ++i) Image5.add(picture("Image5", i));
    for (int i = 0; i <= 6; ++i) Image7.add(picture("Image7", i));

    std::map<int, StageElement*> byOrder;
    for (std::size_t i = 0; i < kPictureTableSize; ++i) {
        const PictureRow& row = kPictureTable[i];
        PictureBox& box = pictures_[i];
        box.setStretch(row.stretch);
        box.setLeft(row.left);
        box.setTop(row.top);
        box.setWidth(row.width);
        box.setHeight(row.height);
        box.setPicture(&catalog_.get(row.file));
        box.setToolTipText(row.toolTip);
        box.setVisible(row.visible);
        byOrder[row.order] = &box;
    }
    for (std::size_t i = 0; i < kLabelTableSize; ++i) {
        const LabelRow& row = kLabelTable[i];
        Label& l = labels_[i];
        l.setFont(row.font);
        l.setCaption(row.caption);
        l.setForeColor(row.foreColor);
        l.setBackColor(row.backColor);
        l.setAlignment(row.alignment);
        l.setLeft(row.left);
        l.setTop(row.top);
        l.setVisible(row.visible);
        byOrder[row.order] = &l;
    }
    Line1.x1 = 1440;
    Line1.y1 = 9240;
    Line1.x2 = 10560;
    Line1.y2 = 9240;
    Line1.color = 0x0000FF;
    byOrder[kLine1Order] = &Line1;
    for (auto& [order, element] : byOrder) drawingOrder_.push_back(element);
}

void Stage::setBackColor(Rgb color) {
    backColor_ = color;
    changes_.mark();
}

StageElement* Stage::elementAt(double x, double y) const {
    for (StageElement* e : drawingOrder_) {
        if (e->hitBy(x, y)) return e;
    }
    return nullptr;
}

PictureBox& Stage::picture(const char* name, int index) {
    for (auto& box : pictures_) {
        if (box.name() == name && box.index() == index) return box;
    }
    throw std::logic_error(std::string("no picture element ") + name);
}

Label& Stage::label(const char* name) {
    for (auto& l : labels_) {
        if (l.name() == name) return l;
    }
    throw std::logic_error(std::string("no label ") + name);
}

IntervalTimer& Stage::timer(const char* name) {
    for (auto& t : timers_) {
        if (t.name() == name) return t;
    }
    throw std::logic_error(std::string("no timer ") + name);
}
