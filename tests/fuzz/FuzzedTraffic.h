#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "net/codec/Packet.h"

/// The next few datagrams of a fuzzed conversation. Random bytes seldom get past the first checks, so the
/// fuzzer also gets to choose any frame, properly cut up, or any payload, properly framed by `makeFrame`.
template <class MakeFrame>
std::vector<socketplugin::Bytes> fuzzedDatagrams(FuzzedDataProvider& input, std::int32_t messageId,
                                                 MakeFrame makeFrame) {
    using namespace socketplugin;
    const int depth = input.ConsumeIntegralInRange(0, 3);
    if (depth == 0) return {input.ConsumeBytes<std::uint8_t>(kDatagramSize + input.ConsumeBool())};

    // A few chosen bytes and a run of zeros make a complete payload of most commands.
    Bytes bytes =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, input.ConsumeBool() ? 255 : 12));
    if (input.ConsumeBool()) bytes.resize(bytes.size() + kChunkSize);
    std::vector<Bytes> datagrams;
    for (const Datagram& datagram : cutIntoDatagrams(depth == 1 ? bytes : makeFrame(bytes), messageId)) {
        datagrams.emplace_back(datagram.begin(), datagram.end());
    }
    return datagrams;
}
