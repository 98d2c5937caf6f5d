// Start-up: written next.
