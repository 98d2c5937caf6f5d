// Screen services: written next.
