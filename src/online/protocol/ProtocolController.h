#pragma once

#include <string>

#include "core/util/MainThreadQueue.h"
#include "engine/base/Transient.h"
#include "engine/scene/World.h"

/// What the two controllers between the game and the transport share. Each is made on first use and lives for
/// the rest of the run. It hears the server on the network thread, and passes the news on in its next frame.
class ProtocolController : public Component {
protected:
    template <class Controller>
    static Controller& place(std::string name) {
        Node& node = world().addNode(std::move(name));
        world().keepAcrossScenes(node);
        return node.add<Controller>();
    }

    /// The player's credential, which every request carries.
    static const std::string& modeldevice();

    /// From the network thread: notes that the server was heard, and queues the action for the main thread.
    void handOver(MainThreadQueue::Action action);

    Transient<MainThreadQueue> ExecuteOnMainThread;

private:
    void update() override { ExecuteOnMainThread.drainGuarded(); }
    void whenAppQuits() override;
};
