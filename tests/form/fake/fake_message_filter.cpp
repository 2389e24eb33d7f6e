/*
 * Logs each permitted message and the filter's release, so tests can check where they fall in the
 * start-up order.
 */
#include "fake/fake_message_filter.h"

namespace velmora::fake {

FakeMessageFilter::~FakeMessageFilter() {
    log_.Add("ReleaseMessageFilter");
}

void FakeMessageFilter::Allow(ui::FilteredMessage message) {
    switch (message) {
        case ui::FilteredMessage::CopyGlobalData:
            log_.Add("Allow CopyGlobalData");
            return;
        case ui::FilteredMessage::DropFiles:
            log_.Add("Allow DropFiles");
            return;
    }
    // Reached only for a value that neither case names.
    log_.Add("Allow ?");
}

}  // namespace velmora::fake
