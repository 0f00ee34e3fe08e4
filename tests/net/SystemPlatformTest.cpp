/*
 * Runs the shared client over real loopback sockets and threads, where the other session tests use
 * a simulated network. SetUp starts the client and learns its port from the first keepalive, after
 * which chatFrom can send to it as the server or as a stranger. Waits are for real time, so
 * results are awaited and not read at once.
 */
#include <thread>

#include "net/support/ClientFixture.h"
#include "net/support/LoopbackSocket.h"

namespace socketplugin {
namespace {

/// The game's shared client on real sockets, with a bare socket in the place of the server.
class SystemPlatformTest : public testing::Test {
protected:
    static constexpr int kPatienceMs = 60'000;

    void SetUp() override {
        // The address has to be set before instance() is first used, and the listener before the
        // client starts.
        ShareNetWork::configure({"127.0.0.1", server.port()});
        heard.listenTo(messenger());
        ShareNetWork::instance().center.callinitialize(&heard);
        const auto keepalive = server.receive(kPatienceMs);
        // Without a keepalive there is no port to send to, so the test stops here.
        ASSERT_TRUE(keepalive);
        clientPort_ = keepalive->fromPort;
    }
    // The client is shared and would outlive heard, which it calls. It is therefore shut down
    // before the fixture's members go.
    void TearDown() override { ShareNetWork::shutdown(); }

    static Messenger& messenger() { return ShareNetWork::instance().session.itsMessenger; }

    void chatFrom(const LoopbackSocket& sender, std::string_view text) const {
        Message message = compose(ServerCommand::Chat, text);
        message.setIDAck(kNoAck);
        // Only the first datagram is sent, so the text must be short enough for one chunk.
        sender.send(clientPort_, cutIntoDatagrams(writeServerFrame(message), 1).at(0));
    }

    LoopbackSocket server;
    Recorder heard;

private:
    std::uint16_t clientPort_ = 0;
};

TEST_F(SystemPlatformTest, OnlyTheServerIsHeard) {
    chatFrom(LoopbackSocket(), "stranger");
    chatFrom(server, "server");
    EXPECT_THAT(heard.await(1), ElementsAre("chat server"));
}

TEST_F(SystemPlatformTest, ListenersComeAndGoUnderFireAndShutdownSilencesThem) {
    // Keeps sending until the test ends, even past the shutdown, so there is something to be
    // silent about.
    const std::jthread flood([this](std::stop_token stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(50us)) chatFrom(server, "hi");
    });
    for (int i = 0; i < 100; ++i) {
        const auto listener = std::make_unique<Recorder>();
        messenger().setChatListener(listener.get());
        EXPECT_FALSE(listener->await(1).empty());
        // The listener is destroyed right after this, so the call may not return while the client
        // is still using it.
        messenger().setChatListener(nullptr);
    }

    ShareNetWork::shutdown();
    const int heardByThen = heard.datagrams;
    ShareNetWork::instance().center.callinitialize(&heard);
    ShareNetWork::instance().center.calllogout("d");
    // With a chat sent about every 50 µs, a client still listening would have raised the count by
    // now.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(heard.datagrams, heardByThen);
}

TEST(SystemPlatform, AnAddressThatIsNotDottedIPv4IsLostAtOnce) {
    ShareNetWork client({"localhost"});
    client.center.callinitialize(nullptr);
    // The state is read straight after the start: the name is not looked up and no timeout is
    // awaited.
    EXPECT_EQ(client.session.connectState(), UdpConnectState::Lost);
}

}  // namespace
}  // namespace socketplugin
