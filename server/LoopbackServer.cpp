#include "server/LoopbackServer.h"

#include <httplib.h>

#include <stdexcept>
#include <string>

#include "server/BackendService.h"
#include "server/Texts.h"

namespace server {

LoopbackServer::LoopbackServer(BackendService& service)
    : service_(service), http_(std::make_unique<httplib::Server>()) {
    // The protocol is GET only; HEAD would run the handler (and rotate keys) for a body nobody reads.
    http_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET") return httplib::Server::HandlerResponse::Unhandled;
        response.status = 405;
        response.set_header("Allow", "GET");
        response.set_content(std::string(MethodNotAllowedBody), std::string(TextContentType).c_str());
        return httplib::Server::HandlerResponse::Handled;
    });
    // The raw target: values are Base64 and must not be form-decoded ('+' stays '+').
    http_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        HttpReply reply;
        {
            const std::lock_guard lock(mutex_);
            reply = service_.Handle(request.target);
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
    });
}

LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Bind(int port) {
    const std::string host(BindHost);
    if (port == 0) {
        const int taken = http_->bind_to_any_port(host);
        if (taken <= 0) throw std::runtime_error("cannot bind " + host);
        return taken;
    }
    if (!http_->bind_to_port(host, port)) throw std::runtime_error("cannot bind " + host + ":" + std::to_string(port));
    return port;
}

bool LoopbackServer::Run() { return http_->listen_after_bind(); }

void LoopbackServer::Stop() { http_->stop(); }

}  // namespace server
