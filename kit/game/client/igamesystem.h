// Client game systems: objects that the client initialises in order at start-up, steps every
// frame and shuts down at the end.
#pragma once

class IGameSystem {
 public:
  virtual const char* Name() = 0;
  // False stops the client's initialisation.
  virtual bool InitSystem() = 0;
  virtual void Shutdown() = 0;

 protected:
  ~IGameSystem() = default;
};

class IGameSystemPerFrame : public IGameSystem {
 public:
  // Before the frame's views are drawn.
  virtual void PreRender() = 0;

 protected:
  ~IGameSystemPerFrame() = default;
};
